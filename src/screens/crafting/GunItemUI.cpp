/*
 * Gives a gun's crafting tile a drawer in which the player sees and crafts magazines for that gun.
 * The button on the tile's face opens the drawer, which gets one card for each magazine in
 * `inventoryItem`. Crafting adds one more card, and closing removes them all. The badge on the
 * tile and the count in the drawer are both taken from the item's own list, so they are renewed
 * together.
 */
#include "screens/crafting/GunItemUI.h"

#include "items/records/ItemNames.h"
#include "screens/armory/ArmoryMagazineUI.h"
#include "screens/crafting/CraftButton.h"
#include "screens/crafting/TileParts.h"
#include "screens/parts/ScreenSounds.h"
#include "screens/parts/Sheet.h"

#include <fmt/format.h>

namespace ironhold {
namespace {

constexpr Vec2 rowSize{320, 80};
constexpr int columns = 2;
constexpr float rowSpacing = 8;

/// A grid with a cell for each magazine that the armory can hold.
Ui MagazineGrid(const Ui& parent) {
    return parent.Grid(rowSize, columns).Spacing(rowSpacing).Align(Anchor::topLeft);
}

} // namespace

void GunItemUI::Build(Object& root) {
    auto& tile = root.Add<GunItemUI>();
    const Ui viewButton = TileParts::FaceButton(tile.BuildFaces(), "Mags", "magazine");
    tile.viewMagazinesButton = viewButton;
    tile.magazineCountText = TileParts::CountBadge(viewButton);

    const Theme& theme = Theme::Get();
    const Sheet drawer = Sheet::BuildDrawer(Ui{root}, "Magazines");
    tile.magazinesObj = drawer.whole;
    tile.closeMagazinesButton = drawer.backButton;
    tile.magArmoryTypeText = drawer.title;
    tile.magAmmoCapacityText = drawer.header.Label().Tint(theme.muted).Align(Anchor::left).Grow();
    const Ui count = drawer.header.Plate().Height(48);
    count.Icon("magazine", 34);
    tile.magArmoryCapacityText = count.Heading().Outlined();

    // The faint cells and the list of cards use the same grid, so that the first card lies on the
    // first cell, the second on the second. Two cells of 320 with 8 between them come to a width
    // of 648.
    const Ui slots = MagazineGrid(drawer.whole.Row().Grow().Column());
    for (int slot = 0; slot < InventoryGunUpgrades::maxMagazineCount; ++slot)
        slots.Box(theme.ink.WithAlpha(0.1f)).Icon("magazine").Alpha(0.18f);
    tile.magazineList = MagazineGrid(slots).Fill();
    tile.magazineCraftButton = MagCraftButton::Build(drawer.whole).Width(400);
}

void GunItemUI::OnCreate() {
    CraftingItem::OnCreate();
    magazineCraftButton->craftButton->onClick.Subscribe(this, &GunItemUI::CraftMagazine);
    viewMagazinesButton->onClick.Subscribe(this, &GunItemUI::ViewMagazines);
    closeMagazinesButton->onClick.Subscribe(this, &GunItemUI::CloseMagazines);
}

void GunItemUI::OnDisable() {
    CraftingItem::OnDisable();
    // A tile that is hidden with its drawer open comes back with its front face. The cards have to
    // go too, because `ViewMagazines` only adds cards and would otherwise show each magazine
    // twice.
    CloseMagazines();
}

void GunItemUI::UpdateItemUI() {
    CraftingItem::UpdateItemUI();
    if (inventoryItem)
        UpdateMagazines();
}

void GunItemUI::UpdateMagazines() {
    const int count = static_cast<int>(inventoryItem->magazines.size());
    magazineCraftButton->UpdateCraftButton(*inventoryItem);
    // With two magazines and five slots this reads "2/5", while the badge on the tile reads "2".
    magArmoryCapacityText->text = fmt::format("{}/{}", count, inventoryItem->GetMagazineSlots());
    TileParts::ShowCount(*magazineCountText, count);
}

void GunItemUI::ViewMagazines() {
    if (!inventoryItem)
        return;
    magArmoryTypeText->text = AmmoTypeInfo::GetAmmoTypeName(inventoryItem->GetStats().ammoType);
    magAmmoCapacityText->text = fmt::format("{} Rounds", inventoryItem->GetMagazineCapacity());
    Unfold(*magazinesObj);
    for (const SharedMagazine& magazine : inventoryItem->magazines)
        CreateMagazine(magazine);
}

void GunItemUI::CloseMagazines() {
    rows.Clear(*magazineList);
    magazinesObj->SetActive(false);
    craftingItemObj->SetActive(true);
}

void GunItemUI::CraftMagazine() {
    if (!inventoryItem || !inventoryItem->CraftMagazine())
        return;
    PlayScreenSound(&UIAudio::PlayItemCrafted);
    // The new magazine is taken from the end of the item's list, so the cards that are already
    // there stay as they are.
    CreateMagazine(inventoryItem->magazines.back());
    UpdateMagazines();
}

void GunItemUI::CreateMagazine(SharedMagazine magazine) {
    // The callback holds its own copies of the magazine and of the reference to the item, so it
    // doesn't depend on what the tile shows by the time the card is made.
    rows.Add(*magazineList, ArmoryMagazineUI::templateKey, "Error creating magazine gun UI item",
             [magazine, kind = inventoryItem](Object& row) {
                 if (kind)
                     row.Get<ArmoryMagazineUI>()->Init(magazine, *kind);
             });
}

} // namespace ironhold
