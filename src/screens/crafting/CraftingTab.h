#pragma once

#include "items/records/ItemData.h"
#include "screens/parts/CardLoader.h"

namespace ironhold {

class Text;
class Ui;

/// The parent of a tab's tiles, under the name that the tab of each category gives it.
template <class Data>
struct CraftingTabList;

template <>
struct CraftingTabList<GunData> {
    Ref<Object> gunListContent;
    Ref<Object>& List() { return gunListContent; }
    const Ref<Object>& List() const { return gunListContent; }
};

template <>
struct CraftingTabList<ExplosiveData> {
    Ref<Object> bombList;
    Ref<Object>& List() { return bombList; }
    const Ref<Object>& List() const { return bombList; }
};

template <>
struct CraftingTabList<ArmorData> {
    Ref<Object> armorList;
    Ref<Object>& List() { return armorList; }
    const Ref<Object>& List() const { return armorList; }
};

template <>
struct CraftingTabList<ConsumableData> {
    Ref<Object> medsList;
    Ref<Object>& List() { return medsList; }
    const Ref<Object>& List() const { return medsList; }
};

/// Lists a tile for each kind of one category, from when it is first shown, and says how full that armory is.
template <class Data>
class CraftingTab : public Component, public CraftingTabList<Data> {
public:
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
