#pragma once

#include "engine/base/Math.h"
#include "items/records/ItemEnums.h"

#include <string>

// What is the same for every item of a kind. The values are in content/tuning.

namespace ironhold {

struct ItemStats {
    std::string itemName;
    ItemType itemType = ItemType::None;
    std::string prefabName;
    FIELDS(itemName, itemType, prefabName)
};

struct GunStats {
    /// What each upgrade tier takes off the base value.
    struct AttachmentModifiers {
        float tierOne = 0;
        float tierTwo = 0;
        float tierThree = 0;
        FIELDS(tierOne, tierTwo, tierThree)

        /// Nothing for the standard part, or for a tier that does not exist.
        float ForTier(int tier) const { return tier == 1 ? tierOne : tier == 2 ? tierTwo : tier == 3 ? tierThree : 0; }
    };

    /// Where the gun sits on its bone; `rot` is Euler angles.
    struct WeaponPosition {
        Vec3 pos;
        Vec3 rot;
        FIELDS(pos, rot)
    };

    ItemType itemType = ItemType::Gun;
    GunType gunType = GunType::None;
    std::string gunName;
    std::string prefabName;
    /// Pellets in a scattered shot, or cartridges in a burst.
    int bulletCount = 0;
    int baseDamage = 0;
    /// Seconds between shots.
    float baseFireRate = 0;
    float baseRecoil = 0;
    float baseBulletSpread = 0;
    AmmoType ammoType = AmmoType::None;
    FireType fireType = FireType::Semi_Auto;
    AttachmentModifiers stockModifiers{0.2f, 0.3f, 0.5f};
    AttachmentModifiers sightModifiers{1, 2, 3};
    WeaponPosition rightShoulderWeaponPos{{-0.1f, 0.135f, 0.266f}, {357.597f, 267.719f, 75.122f}};
    WeaponPosition leftShoulderWeaponPos{{-0.1f, 0.162f, -0.171f}, {357.597f, 267.719f, 284.878f}};
    WeaponPosition rightHipWeaponPos{{0, 0.1f, 0}, {357.1f, 299.2f, 88.4f}};
    WeaponPosition equippedWeaponPos{{0.131f, 0.06f, -0.025f}, {0.04955986f, 84.75797f, 269.99225f}};
    FIELDS(itemType, gunType, gunName, prefabName, bulletCount, baseDamage, baseFireRate, baseRecoil, baseBulletSpread,
           ammoType, fireType, stockModifiers, sightModifiers, rightShoulderWeaponPos, leftShoulderWeaponPos,
           rightHipWeaponPos, equippedWeaponPos)
};

struct ArmorStats {
    /// Where a shoulder piece sits on its bone; `equippedRot` is Euler angles.
    struct ArmorPosition {
        Vec3 equippedPos;
        Vec3 equippedRot;
        FIELDS(equippedPos, equippedRot)
    };

    ItemType itemType = ItemType::Armor;
    ArmorType armorType = ArmorType::Light;
    int armorTier = 0;
    std::string armorName;
    std::string prefabName;
    /// The share of the damage that still hurts.
    float damageAbsorption = 0;
    ArmorPosition rightShoulderArmorPos;
    ArmorPosition leftShoulderArmorPos;
    FIELDS(itemType, armorType, armorTier, armorName, prefabName, damageAbsorption, rightShoulderArmorPos,
           leftShoulderArmorPos)
};

struct ConsumableStats {
    ItemType itemType = ItemType::Consumable;
    ConsumableType consumableType = ConsumableType::Bandage;
    int healAmount = 0;
    std::string consumableName;
    std::string prefabName;
    FIELDS(itemType, consumableType, healAmount, consumableName, prefabName)
};

struct ExplosiveStats {
    ItemType itemType = ItemType::Explosive;
    ExplosiveType explosiveType = ExplosiveType::Throwable;
    TriggerType triggerType = TriggerType::Timed;
    std::string explosiveName;
    std::string prefabName;
    int baseDamage = 0;
    float explosionRadius = 0;
    /// Seconds from being set off to the blast.
    float triggerTime = 0;
    FIELDS(itemType, explosiveType, triggerType, explosiveName, prefabName, baseDamage, explosionRadius, triggerTime)
};

struct LootStats {
    ItemType itemType = ItemType::Loot;
    std::string lootName;
    std::string prefabName;
    FIELDS(itemType, lootName, prefabName)
};

} // namespace ironhold
