#pragma once

#include "engine/base/Color.h"
#include "items/records/ItemData.h"
#include "items/records/ItemStats.h"

namespace ironhold {

/// What tells the tabs, tiles and cards of the four categories apart, by the category's record.
template <class Data>
struct CraftCategory;

template <>
struct CraftCategory<GunData> {
    static constexpr const char* noun = "gun";
    static constexpr const char* armorySuffix = " Guns In Armory";
    static constexpr const char* tileKey = "Prefabs/GunItemUI";
    static constexpr const char* cardKey = "Prefabs/ArmoryGunUI";
    static constexpr auto displayName = &GunStats::gunName;
    static constexpr Color stage = Color::Hex(0xF7C873);
    static constexpr float pictureZoom = 1;
};

template <>
struct CraftCategory<ExplosiveData> {
    static constexpr const char* noun = "bomb";
    static constexpr const char* armorySuffix = " Bombs In Armory";
    static constexpr const char* tileKey = "Prefabs/BombCraftingItemUI";
    static constexpr const char* cardKey = "Prefabs/ArmoryBombUI";
    static constexpr auto displayName = &ExplosiveStats::explosiveName;
    static constexpr Color stage = Color::Hex(0xF79C7E);
    static constexpr float pictureZoom = 1.35f;
};

template <>
struct CraftCategory<ArmorData> {
    static constexpr const char* noun = "armor";
    static constexpr const char* armorySuffix = " Armors In Armory";
    static constexpr const char* tileKey = "Prefabs/ArmorCraftingItemUI";
    static constexpr const char* cardKey = "Prefabs/ArmoryArmorUI";
    static constexpr auto displayName = &ArmorStats::armorName;
    static constexpr Color stage = Color::Hex(0x92CFF2);
    static constexpr float pictureZoom = 1.35f;
};

template <>
struct CraftCategory<ConsumableData> {
    static constexpr const char* noun = "meds";
    static constexpr const char* armorySuffix = " Meds In Armory";
    static constexpr const char* tileKey = "Prefabs/MedsCraftingItemUI";
    static constexpr const char* cardKey = "Prefabs/ArmoryMedsUI";
    static constexpr auto displayName = &ConsumableStats::consumableName;
    static constexpr Color stage = Color::Hex(0xA3DE9A);
    static constexpr float pictureZoom = 1.35f;
};

} // namespace ironhold
