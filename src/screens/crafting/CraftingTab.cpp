/*
 * Fills a category's page with one tile for each kind and keeps a line on how full its armory is.
 * BuildPage must run first, since it creates the text and the list that the other methods use.
 * Tiles are added once, on the first frame, while the text follows events only when the page is
 * enabled.
 */
#include "screens/crafting/CraftingTab.h"

#include "engine/ui/Ui.h"
#include "items/inventory/InventoryManager.h"
#include "screens/crafting/CraftCategory.h"
#include "screens/crafting/CraftingItem.h"
#include "screens/tables/TableUI.h"

namespace ironhold {

template <class Data>
void CraftingTab<Data>::BuildPage() {
    // The tiles scroll out at the edges of the screen, and not at its margins.
    const Ui page = Ui{GetObject()}.Fill(-TableUI::margin, 0, -TableUI::margin, 0).AsColumn().Spacing(0);
    const Ui count = page.Row().Height(30).Spacing(6);
    count.Icon("stash", 30);
    armoryText = count.Heading().FontSize(28).Outlined();
    // The padding gives back the margin that the page's negative fill took away, so the tiles
    // start inside it. `this->` is needed because List comes from a base that depends on Data.
    this->List() = page.ScrollRow().Padding(TableUI::margin, 10).Spacing(12).Align(Anchor::center);
}

template <class Data>
void CraftingTab<Data>::OnFirstFrame() {
    // Each callback copies its handle to the kind, so it does not rely on the loop variable.
    for (const auto& kind : InventoryManager::Instance()->GetKinds<Data>())
        tiles.Add(*this->List(), CraftCategory<Data>::tileKey,
                  fmt::format("Error creating {} UI item", CraftCategory<Data>::noun),
                  [kind](Object& tile) { tile.Get<CraftingItem<Data>>()->Init(*kind); });
}

template <class Data>
void CraftingTab<Data>::OnEnable() {
    InventoryManager::OnResourcesUpdated().Subscribe(this, &CraftingTab::SetArmoryText);
    KindOf<Data>::OnCraftedItemsUpdated().Subscribe(this, &CraftingTab::SetArmoryText);
    SetArmoryText();
}

template <class Data>
void CraftingTab<Data>::OnDisable() {
    InventoryManager::OnResourcesUpdated().Unsubscribe(this);
    KindOf<Data>::OnCraftedItemsUpdated().Unsubscribe(this);
}

template <class Data>
void CraftingTab<Data>::SetArmoryText() {
    const InventoryManager& inventory = *InventoryManager::Instance();
    // Three guns in ten slots read "3/10 Guns In Armory".
    armoryText->text = fmt::format("{}/{}{}", inventory.GetCraftedCount<Data>(), inventory.GetArmorySlots<Data>(),
                                   CraftCategory<Data>::armorySuffix);
}

template class CraftingTab<GunData>;
template class CraftingTab<ArmorData>;
template class CraftingTab<ExplosiveData>;
template class CraftingTab<ConsumableData>;

} // namespace ironhold
