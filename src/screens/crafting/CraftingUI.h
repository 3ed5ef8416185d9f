#pragma once

#include "screens/crafting/CraftingTab.h"
#include "screens/tables/TableUI.h"

namespace ironhold {

class Catalogue;
class InventoryUI;
class Toggle;
class ToggleGroup;

/// The crafting table's screen: the loadout editor and four craft tabs, each on a page of at least 1027 by 545 units.
class CraftingUI : public TableUI {
public:
    static constexpr const char* templateKey = "Prefabs/CraftingUI";

    Ref<ToggleGroup> craftingMenuToggleGroup;
    Ref<Toggle> inventoryToggle;
    Ref<Toggle> gunsToggle;
    Ref<Toggle> explosivesToggle;
    Ref<Toggle> armorToggle;
    Ref<Toggle> consumablesToggle;
    Ref<InventoryUI> inventoryUI;
    Ref<GunCraftingUI> gunCraftingUI;
    Ref<BombCraftingUI> bombCraftingUI;
    Ref<ArmorCraftingUI> armorCraftingUI;
    Ref<MedsCraftingUI> medsCraftingUI;

    void Init(Callback<> onLoadoutUpdated, Callback<> onCraftingFinished) override;

    void OnFirstFrame() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLoadoutUpdated() { onUpdated(); }
};

/// The screen with its tiles, cards and rows.
void RegisterCraftingScreen(Catalogue& catalogue);

} // namespace ironhold
