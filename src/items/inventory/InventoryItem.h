#pragma once

#include "engine/base/JsonReader.h"
#include "items/records/ItemStats.h"

#include <memory>
#include <string_view>
#include <vector>

namespace ironhold {

/// The remote-tunable values of one craftable kind, whose stats are a `T`.
template <class T>
struct InventoryItem {
    T itemStats;
    int unlockLevel = 0;
    int craftCost = 0;
    /// What is paid, and what is refunded.
    ResourceType resourceType = ResourceType::Weapon;
    FIELDS(itemStats, unlockLevel, craftCost, resourceType)

    void Validate(const JsonReader& json) const {
        if (craftCost < 0)
            json["craftCost"].Fail("must not be negative");
    }
};

using InventoryGun = InventoryItem<GunStats>;
using InventoryArmor = InventoryItem<ArmorStats>;
using InventoryConsumable = InventoryItem<ConsumableStats>;
using InventoryExplosive = InventoryItem<ExplosiveStats>;

/// The prices of one gun kind's upgrades and ammunition, in weapon resources.
struct InventoryGunUpgrades {
    static constexpr int maxMagazineCount = 8;

    int maxStockTier = 0;
    /// At index t, the price of going from tier t to the next.
    std::vector<int> stockTierUpgradeWeaponCost;
    int maxSightTier = 0;
    std::vector<int> sightTierUpgradeWeaponCost;
    int magazineCapacity = 0;
    /// Of one round.
    int ammoCraftCost = 0;
    FIELDS(maxStockTier, stockTierUpgradeWeaponCost, maxSightTier, sightTierUpgradeWeaponCost, magazineCapacity,
           ammoCraftCost)

    void Validate(const JsonReader& json) const;
};

/// The current app's tuning assets, from content/tuning. Each is loaded once and shared, so that remote values reach
/// every holder. They are asked for by names that the code or the content gives, never a save or a peer.
namespace ItemTuning {

template <class T>
std::shared_ptr<const InventoryItem<T>> Item(std::string_view prefabName);

/// `T` is `GunStats`, `ArmorStats`, `ConsumableStats` or `ExplosiveStats`.
template <class T>
std::shared_ptr<const T> Stats(std::string_view prefabName) {
    const auto item = Item<T>(prefabName);
    return {item, &item->itemStats};
}

std::shared_ptr<const InventoryGunUpgrades> Upgrades(std::string_view prefabName);
std::shared_ptr<const LootStats> Loot(std::string_view prefabName);

} // namespace ItemTuning
} // namespace ironhold
