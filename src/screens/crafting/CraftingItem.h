#pragma once

#include "items/inventory/InventoryData.h"
#include "screens/parts/CardLoader.h"
#include "screens/stats/StatsUI.h"

namespace ironhold {

class Button;
class CraftButton;
class ItemPicture;
class Text;

/// The tile of one kind of item in a craft tab, by its category's record. It shows either its crafting face or,
/// unfolded sideways, the items of the kind that lie in the armory.
template <class Data>
class CraftingItem : public Component {
public:
    using Kind = KindOf<Data>;

    /// How long the craft button stays busy. The item is made at once.
    static constexpr float craftingTime = 1.6f;

    Ref<Object> craftingItemObj;
    Ref<Text> itemName;
    Ref<Text> secondaryText;
    Ref<Text> tertiaryText;
    Ref<ItemPicture> picture;
    Ref<StatsUIOf<Data>> stats;
    Ref<CraftButton> craftButton;

    Ref<Object> armoryItemsObj;
    Ref<Object> armoryItemsList;
    Ref<Text> armoryTitleText;
    Ref<Text> itemArmoryCountText;
    Ref<Button> viewItemsArmoryButton;
    Ref<Button> closeArmoryItemsButton;

    Ref<Object> levelGateObj;
    Ref<Text> unlockLevelText;

    /// Empty before `Init`.
    Ref<Kind> inventoryItem;

    static void Build(Object& root);

    void Init(Kind& kind);
    /// Also undoes any lock that was put on the tile's buttons from outside.
    virtual void UpdateItemUI();
    void ViewArmoryItems();
    void CloseArmoryItems(bool showCrafting);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    /// Returns the row of buttons under the craft button.
    Ui BuildFaces();
    /// Shows `face` in place of the crafting face, and scrolls it into view.
    void Unfold(Object& face);

private:
    void UpdateButtons();
    void UpdateArmoryCount();
    void UpdateUnlocked();
    void OnCraftClicked();
    Routine OnCraftCompleted();
    void OnCloseArmoryClicked() { CloseArmoryItems(true); }
    void OnArmoryItemScrapped();

    CardLoader cards;
    bool crafting = false;
};

extern template class CraftingItem<GunData>;
extern template class CraftingItem<ArmorData>;
extern template class CraftingItem<ExplosiveData>;
extern template class CraftingItem<ConsumableData>;

using ArmorCraftingItemUI = CraftingItem<ArmorData>;
using BombCraftingItemUI = CraftingItem<ExplosiveData>;
using MedsCraftingItemUI = CraftingItem<ConsumableData>;

} // namespace ironhold
