#pragma once

#include "items/records/ItemData.h"
#include "screens/parts/CardLoader.h"

namespace ironhold {

class Text;
class Ui;

/// Lists a tile for each kind of one category, from when it is first shown, and says how full that armory is.
template <class Data>
class CraftingTab : public Component {
public:
    /// The parent of the tiles.
    Ref<Object> list;
    Ref<Text> armoryText;

    /// Lays out this component's element.
    void BuildPage();

    void OnFirstFrame() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetArmoryText();

    CardLoader tiles;
};

extern template class CraftingTab<GunData>;
extern template class CraftingTab<ArmorData>;
extern template class CraftingTab<ExplosiveData>;
extern template class CraftingTab<ConsumableData>;

using GunCraftingUI = CraftingTab<GunData>;
using BombCraftingUI = CraftingTab<ExplosiveData>;
using ArmorCraftingUI = CraftingTab<ArmorData>;
using MedsCraftingUI = CraftingTab<ConsumableData>;

} // namespace ironhold
