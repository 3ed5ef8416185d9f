/*
 * Maps each item record to its words and template keys at compile time, so that one tab, tile and
 * card template can serve all four categories. The general template has no body, so using a record
 * without a specialization fails to compile.
 */
#pragma once

#include "items/records/ItemData.h"

namespace ironhold {

/// What tells the tabs, tiles and cards of the four categories apart, by the category's record.
template <class Data>
struct CraftCategory;

template <>
struct CraftCategory<GunData> {
    // Completes log messages, as in "Error creating gun UI item".
    static constexpr const char* noun = "gun";
    // Starts with a space because it directly follows the slot count, as in "3/10 Guns In Armory".
    static constexpr const char* armorySuffix = " Guns In Armory";
    // Registration and creation both read these keys, so the two cannot drift apart.
    static constexpr const char* tileKey = "Prefabs/GunItemUI";
    static constexpr const char* cardKey = "Prefabs/ArmoryGunUI";
};

template <>
struct CraftCategory<ExplosiveData> {
    static constexpr const char* noun = "bomb";
    static constexpr const char* armorySuffix = " Bombs In Armory";
    static constexpr const char* tileKey = "Prefabs/BombCraftingItemUI";
    static constexpr const char* cardKey = "Prefabs/ArmoryBombUI";
};

template <>
struct CraftCategory<ArmorData> {
    static constexpr const char* noun = "armor";
    static constexpr const char* armorySuffix = " Armors In Armory";
    static constexpr const char* tileKey = "Prefabs/ArmorCraftingItemUI";
    static constexpr const char* cardKey = "Prefabs/ArmoryArmorUI";
};

template <>
struct CraftCategory<ConsumableData> {
    static constexpr const char* noun = "meds";
    static constexpr const char* armorySuffix = " Meds In Armory";
    static constexpr const char* tileKey = "Prefabs/MedsCraftingItemUI";
    static constexpr const char* cardKey = "Prefabs/ArmoryMedsUI";
};

} // namespace ironhold
