#pragma once

#include "engine/base/Fields.h"

#include <array>

// Saves and peers hold these by number: add values only at the end.

namespace ironhold {

enum class ItemType { None, Gun, Armor, Consumable, Loot, Explosive };
constexpr auto EnumNames(ItemType) {
    return std::array{"None", "Gun", "Armor", "Consumable", "Loot", "Explosive"};
}

enum class GunType { None, LongGun, Handgun };
constexpr auto EnumNames(GunType) {
    return std::array{"None", "LongGun", "Handgun"};
}

enum class AmmoType {
    None,
    Ammo_762x39mm,
    Ammo_45ACP,
    Ammo_Melee,
    Single_Use,
    Ammo_12Gauge,
    Ammo_556x45mm,
    Ammo_357Sig,
    Ammo_44Mag,
    Ammo_Nails
};
constexpr auto EnumNames(AmmoType) {
    return std::array{"None",         "Ammo_762x39mm", "Ammo_45ACP",  "Ammo_Melee", "Single_Use",
                      "Ammo_12Gauge", "Ammo_556x45mm", "Ammo_357Sig", "Ammo_44Mag", "Ammo_Nails"};
}

enum class FireType { Semi_Auto, Scatter_Shot, Burst_Fire, Full_Auto, Single_Fire };
constexpr auto EnumNames(FireType) {
    return std::array{"Semi_Auto", "Scatter_Shot", "Burst_Fire", "Full_Auto", "Single_Fire"};
}

enum class ArmorType { Light, Medium, Heavy };
constexpr auto EnumNames(ArmorType) {
    return std::array{"Light", "Medium", "Heavy"};
}

enum class ConsumableType { Bandage, FirstAid, MedKit };
constexpr auto EnumNames(ConsumableType) {
    return std::array{"Bandage", "FirstAid", "MedKit"};
}

enum class ExplosiveType { Throwable, Planted };
constexpr auto EnumNames(ExplosiveType) {
    return std::array{"Throwable", "Planted"};
}

enum class TriggerType { Timed, Proximity };
constexpr auto EnumNames(TriggerType) {
    return std::array{"Timed", "Proximity"};
}

enum class ResourceType { Weapon, Colony };
constexpr auto EnumNames(ResourceType) {
    return std::array{"Weapon", "Colony"};
}

enum class Holsters { None, RightShoulder, LeftShoulder, RightHip, ExplosivesPocket };
constexpr auto EnumNames(Holsters) {
    return std::array{"None", "RightShoulder", "LeftShoulder", "RightHip", "ExplosivesPocket"};
}

/// The holsters that carry guns, in the order in which they are searched.
inline constexpr std::array gunHolsters{Holsters::RightShoulder, Holsters::LeftShoulder, Holsters::RightHip};

enum class DamageType { Bullet, Explosion };
constexpr auto EnumNames(DamageType) {
    return std::array{"Bullet", "Explosion"};
}

enum class GunUpgradeType { Stock, Sight };

} // namespace ironhold
