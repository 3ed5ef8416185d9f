/*
 * Holds the balances, slot counts, item kinds and loadout that make up a saved inventory, and maps
 * each item record to its part of them. Category turns a record type such as GunData into its kind
 * class, a name and two pointers to members, so that one template can serve all four categories. A
 * new category needs members in InventoryData as well as a specialization.
 */
#pragma once

#include "items/inventory/GunKind.h"
#include "items/records/Loadout.h"

namespace ironhold {

template <class Kind>
using Kinds = std::vector<std::shared_ptr<Kind>>;

/// The saved part of the inventory.
struct InventoryData {
    static constexpr int defaultSlots = 6;

    int weaponResources = 0;
    int colonyResources = 0;
    int ArmoryGunSlots = defaultSlots;
    int ArmoryExplosivesSlots = defaultSlots;
    int ArmoryArmorSlots = defaultSlots;
    int ArmoryConsumableSlots = defaultSlots;
    // The order in the kind lists matters: InventoryManager::Load pairs saved kinds with live ones
    // by their position.
    Kinds<GunKind> gunItems;
    Kinds<ExplosiveKind> explosiveItems;
    Kinds<ArmorKind> armorItems;
    Kinds<ConsumableKind> consumableItems;
    Loadout loadout;
    FIELDS(weaponResources, colonyResources, ArmoryGunSlots, ArmoryExplosivesSlots, ArmoryArmorSlots,
           ArmoryConsumableSlots, gunItems, explosiveItems, armorItems, consumableItems, loadout)
};

/// What tells the four categories of item apart, by the category's record.
template <class Data>
struct Category;

template <>
struct Category<GunData> {
    using Kind = GunKind;
    static constexpr std::string_view name = "gun";
    // A pointer to member, to be applied to an inventory: data.*Category<GunData>::kinds is
    // data.gunItems, and slots gives ArmoryGunSlots in the same way.
    static constexpr auto kinds = &InventoryData::gunItems;
    static constexpr auto slots = &InventoryData::ArmoryGunSlots;
};

template <>
struct Category<ArmorData> {
    using Kind = ArmorKind;
    static constexpr std::string_view name = "armor";
    static constexpr auto kinds = &InventoryData::armorItems;
    static constexpr auto slots = &InventoryData::ArmoryArmorSlots;
};

template <>
struct Category<ExplosiveData> {
    using Kind = ExplosiveKind;
    static constexpr std::string_view name = "explosive";
    static constexpr auto kinds = &InventoryData::explosiveItems;
    static constexpr auto slots = &InventoryData::ArmoryExplosivesSlots;
};

template <>
struct Category<ConsumableData> {
    using Kind = ConsumableKind;
    static constexpr std::string_view name = "consumable";
    static constexpr auto kinds = &InventoryData::consumableItems;
    static constexpr auto slots = &InventoryData::ArmoryConsumableSlots;
};

template <class Data>
using KindOf = typename Category<Data>::Kind;

} // namespace ironhold
