#pragma once

#include "engine/base/Color.h"
#include "engine/render/Texture.h"
#include "engine/ui/TextBlock.h"
#include "items/inventory/InventoryManager.h"

namespace ironhold {

/// How the items of one category are pictured.
struct PictureLook {
    Color stage;
    /// In a slot and in the picker.
    Pixels size;
    /// The width of the widest item over its height.
    float widestShape;
};

/// How every screen presents a category, by its record.
template <class Data>
struct ItemLook;

template <>
struct ItemLook<GunData> {
    static constexpr auto displayName = &GunStats::gunName;
    static constexpr PictureLook picture{Color::Hex(0xF7C873), {432, 216}, 2};
};

template <>
struct ItemLook<ExplosiveData> {
    static constexpr auto displayName = &ExplosiveStats::explosiveName;
    static constexpr PictureLook picture{Color::Hex(0xF79C7E), {172, 124}, 1.45f};
};

template <>
struct ItemLook<ArmorData> {
    static constexpr auto displayName = &ArmorStats::armorName;
    static constexpr PictureLook picture{Color::Hex(0x92CFF2), {384, 216}, 1.45f};
};

template <>
struct ItemLook<ConsumableData> {
    static constexpr auto displayName = &ConsumableStats::consumableName;
    static constexpr PictureLook picture{Color::Hex(0xA3DE9A), {172, 124}, 1.5f};
};

/// What a slot or a card calls `item`. A save can hold a kind that this version lacks, which shows under its model
/// name.
template <class Data>
std::string GetItemCaption(const Data& item) {
    const KindOf<Data>* kind = InventoryManager::Instance()->FindKind<Data>(item.prefabName);
    return kind ? kind->GetStats().*ItemLook<Data>::displayName : TextBlock::Literal(item.prefabName);
}

} // namespace ironhold
