#pragma once

#include "items/inventory/Craftable.h"

#include <functional>

namespace ironhold {

/// A kind of gun. It also sells that gun's upgrades, and keeps the armory's magazines of its ammunition.
///
/// An operation that takes a gun and returns one looks for the gun in the armory and then in the player's loadout,
/// changes it there, and returns it as it is afterwards; a gun that is in neither comes back unchanged.
class GunKind : public Craftable<GunStats, GunData> {
public:
    std::shared_ptr<const InventoryGunUpgrades> gunUpgrades;
    Magazines magazines;

    /// Refunds weapon resources, whatever the kind is paid with.
    bool Scrap(GunData gun) override;
    /// Half of the gun and of its last upgrades, and the rounds in it.
    int GetScrapWeaponResources(const GunData& gun) const;

    // Upgrades

    bool HasUpgrade(const GunData& gun, GunUpgradeType type) const;
    /// 0 at the highest tier.
    int GetNextUpgradeAmount(const GunData& gun, GunUpgradeType type) const;
    bool CanUpgrade(const GunData& gun, GunUpgradeType type) const;
    /// Pays, and raises the tier of this very record.
    bool UpgradeRef(GunData& gun, GunUpgradeType type) const;
    GunData Upgrade(const GunData& gun, GunUpgradeType type);

    bool HasStockUpgrade(const GunData& gun) const { return HasUpgrade(gun, GunUpgradeType::Stock); }
    bool HasSightUpgrade(const GunData& gun) const { return HasUpgrade(gun, GunUpgradeType::Sight); }
    int GetNextStockWeaponUpgradeAmount(const GunData& gun) const {
        return GetNextUpgradeAmount(gun, GunUpgradeType::Stock);
    }
    int GetNextSightWeaponUpgradeAmount(const GunData& gun) const {
        return GetNextUpgradeAmount(gun, GunUpgradeType::Sight);
    }
    bool CanUpgradeStock(const GunData& gun) const { return CanUpgrade(gun, GunUpgradeType::Stock); }
    bool CanUpgradeSight(const GunData& gun) const { return CanUpgrade(gun, GunUpgradeType::Sight); }
    bool UpgradeStockRef(GunData& gun) const { return UpgradeRef(gun, GunUpgradeType::Stock); }
    bool UpgradeSightRef(GunData& gun) const { return UpgradeRef(gun, GunUpgradeType::Sight); }
    GunData UpgradeStock(const GunData& gun) { return Upgrade(gun, GunUpgradeType::Stock); }
    GunData UpgradeSight(const GunData& gun) { return Upgrade(gun, GunUpgradeType::Sight); }

    // The magazine pool

    int GetMagazineSlots() const { return InventoryGunUpgrades::maxMagazineCount; }
    bool HasMagazineSlots() const { return std::ssize(magazines) < GetMagazineSlots(); }
    int GetMagazineCapacity() const { return gunUpgrades->magazineCapacity; }
    /// Twice what its rounds cost.
    int GetMagazineCraftAmount() const;
    bool HasMagazineCraftAmount() const;
    /// A new full magazine, free and nowhere yet.
    SharedMagazine CreateMagazine() const;
    bool CraftMagazine();
    /// Takes the fullest out of the pool; an empty magazine when there is none.
    SharedMagazine PopNextMagazine();
    /// A full pool discards it.
    void AddMagazine(SharedMagazine magazine);
    /// Crafts one and takes the fullest; an empty magazine when crafting is refused.
    SharedMagazine GetCraftedMagazine();

    // Refilling and loading

    int GetMagazineRefillAmount(const Magazine& magazine) const;
    bool HasMagazineRefillAmount(const Magazine& magazine) const;
    bool RefillMagazine(Magazine& magazine) const;
    bool RefillArmoryMagazine(const Magazine& magazine);
    bool RefillLoadoutMagazine(const Magazine& magazine) const;
    GunData RefillGunMagazine(const GunData& gun);
    /// Loads the pool's fullest magazine. The one that the gun held is dropped.
    GunData MoveMagazineToGun(const GunData& gun);
    GunData CraftMagazineForGun(const GunData& gun);

    void WriteJson(const JsonWriter& json) const;
    void ReadJson(const JsonReader& json);

private:
    GunData ChangeWhereItIs(GunData gun, const std::function<bool(GunData&)>& change);
};

} // namespace ironhold
