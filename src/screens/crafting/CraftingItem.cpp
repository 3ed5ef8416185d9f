/*
 * Runs a tile that crafts one kind of item and folds out the pieces already made. BuildFaces lays
 * out the crafting face, its level gate and the armory drawer, and Init binds the kind. While the
 * tile is enabled, resource, stock and XP events all lead to UpdateItemUI, which redraws the
 * buttons, the count and the gate. A craft click makes the item at once and then holds a busy look
 * for a while. Opening the drawer adds a card for each crafted item, and closing it clears them.
 */
#include "screens/crafting/CraftingItem.h"

#include "characters/weapons/Gun.h"
#include "items/inventory/InventoryManager.h"
#include "items/records/ItemNames.h"
#include "screens/armory/ArmoryItemUI.h"
#include "screens/crafting/CraftButton.h"
#include "screens/crafting/CraftCategory.h"
#include "screens/crafting/TileParts.h"
#include "screens/parts/ItemLook.h"
#include "screens/parts/ItemPicture.h"
#include "screens/parts/ScreenSounds.h"
#include "screens/parts/Sheet.h"
#include "screens/store/PurchaseManager.h"

namespace ironhold {
namespace {

/// On no common screen do the tiles end at its edge, so a cut one always shows that there are more.
constexpr float faceWidth = 312;
constexpr float gateAlpha = 0.4f;
constexpr Color gateColor = Color::Hex(0x4A4168);
/// The notice covers the buttons.
constexpr float gateNoticeHeight = 152;
// The scale that the picture and the count badge jump to after a craft, before easing back to 1.
constexpr float craftedBounce = 1.3f;
constexpr float bounceSeconds = 0.35f;

/// The two lines of small print under a kind's name.
using SmallPrint = std::pair<std::string, std::string>;

SmallPrint SmallPrintOf(const GunKind& kind) {
    const GunStats& stats = kind.GetStats();
    return {std::string{FireTypeInfo::GetFireTypeName(stats.fireType)},
            fmt::format("{} <b><size=75%>X<size=100%></b> {}", AmmoTypeInfo::GetAmmoTypeName(stats.ammoType),
                        kind.GetMagazineCapacity())};
}

SmallPrint SmallPrintOf(const ExplosiveKind& kind) {
    const ExplosiveStats& stats = kind.GetStats();
    return SmallPrint{ExplosiveTypeInfo::GetExplosiveTypeName(stats.explosiveType),
                      TriggerTypeInfo::GetTriggerTypeName(stats.triggerType)};
}

// The fallback for kinds without small print: guns and explosives match their own overloads
// exactly, while armor and meds convert to the base. Init hides the row when the first line is
// empty.
SmallPrint SmallPrintOf(const ICraftable&) {
    return {};
}

} // namespace

template <class Data>
void CraftingItem<Data>::Build(Object& root) {
    root.Add<CraftingItem>().BuildFaces();
}

template <class Data>
Ui CraftingItem<Data>::BuildFaces() {
    const Theme& theme = Theme::Get();
    const Ui tile = Ui{GetObject()}.AsRow();

    const Ui face = tile.Card().Named("Crafting").Width(faceWidth);
    craftingItemObj = face;
    const Ui titles = face.Column().Spacing(0);
    itemName = titles.Heading().FontSize(38).Height(38).Align(Anchor::left);
    const Ui smallPrint = titles.Row();
    secondaryText = smallPrint.Label().FontSize(19).Tint(theme.muted).Align(Anchor::left).Grow();
    tertiaryText = smallPrint.Label().FontSize(19).Tint(theme.muted);
    picture = ItemPicture::Build(face, ItemLook<Data>::picture, ItemPicture::Use::Tile);
    stats = StatsUIOf<Data>::Build(face);
    craftButton = CraftButton::Build(face, "Craft", "Armory Full", ResourceType::Weapon);
    const Ui buttons = face.Row().Spacing(8).Padding(0, 3);
    const Ui viewButton = TileParts::FaceButton(buttons, "Armory", "stash");
    viewItemsArmoryButton = viewButton;
    itemArmoryCountText = TileParts::CountBadge(viewButton);

    // A child of the crafting face, so it disappears with that face when the drawer unfolds. It
    // stays hidden until UpdateUnlocked finds the kind locked.
    const Ui gate = face.Box(theme.night.WithAlpha(gateAlpha)).Named("LevelGate").Fill().Touchable().Hidden();
    levelGateObj = gate;
    const Ui notice = gate.Plate().Face(gateColor).Slant(0).Span(Anchor::bottomLeft, Anchor::bottomRight);
    notice.Height(gateNoticeHeight).Icon("lock", 76);
    const Ui words = notice.Column().Spacing(0);
    words.Label("Unlocks at").Outlined().Align(Anchor::left);
    const Ui level = words.Row().Spacing(8);
    level.Title("Level").Tint(theme.accent);
    unlockLevelText = level.Title().Tint(theme.accent);

    const Sheet drawer = Sheet::BuildDrawer(tile, "Armory");
    armoryItemsObj = drawer.whole;
    armoryTitleText = drawer.title;
    closeArmoryItemsButton = drawer.backButton;
    armoryItemsList = drawer.whole.Row().Named("Cards").Align(Anchor::left).Grow();
    return buttons;
}

template <class Data>
void CraftingItem<Data>::OnCreate() {
    craftButton->craftButton->onClick.Subscribe(this, &CraftingItem::OnCraftClicked);
    viewItemsArmoryButton->onClick.Subscribe(this, &CraftingItem::ViewArmoryItems);
    closeArmoryItemsButton->onClick.Subscribe(this, &CraftingItem::OnCloseArmoryClicked);
}

template <class Data>
void CraftingItem<Data>::Init(Kind& kind) {
    // Set first, because OnEnable and UpdateItemUI return early without it.
    inventoryItem = kind;
    // ItemLook gives a pointer to the stats member that holds the name, so this line works for
    // every category.
    itemName->text = kind.GetStats().*ItemLook<Data>::displayName;
    armoryTitleText->text = itemName->text;
    std::tie(secondaryText->text, tertiaryText->text) = SmallPrintOf(kind);
    secondaryText->GetObject().Parent()->SetActive(!secondaryText->text.empty());

    const std::string& prefabName = kind.GetStats().prefabName;
    // Captures a copy of the name, so the callback does not depend on a local of Init, whenever
    // the model arrives.
    const auto onModel = [this, prefabName](Object& model) {
        // A gun model gets its data, with a magazine made just for display, before its stats are
        // read below.
        if (Gun* gun = model.Get<Gun>())
            gun->SetGunData({.prefabName = prefabName, .magazine = Magazine::Create(AmmoType::Single_Use, 0, 0)});
        stats->SetStatsOf(model);
    };
    picture->Show(prefabName, "Error creating crafting ui image of ", {this, onModel});

    // The tile was enabled before it had a kind to follow.
    if (IsRunning())
        OnEnable();
}

template <class Data>
void CraftingItem<Data>::OnEnable() {
    if (!inventoryItem)
        return;
    // OnDisable closes the drawer without bringing this face back, so it is switched on here.
    craftingItemObj->SetActive(true);
    InventoryManager::OnResourcesUpdated().Subscribe(this, &CraftingItem::UpdateItemUI);
    Kind::OnCraftedItemsUpdated().Subscribe(this, &CraftingItem::UpdateItemUI);
    // The store opens over the tile, and the XP that it sells can lift the level gate.
    PurchaseManager::OnXPAdded().Subscribe(this, [this](int, int, int, int) { UpdateItemUI(); });
    UpdateItemUI();
}

template <class Data>
void CraftingItem<Data>::OnDisable() {
    InventoryManager::OnResourcesUpdated().Unsubscribe(this);
    Kind::OnCraftedItemsUpdated().Unsubscribe(this);
    PurchaseManager::OnXPAdded().Unsubscribe(this);
    // Passing false skips the redraw, which would be wasted on a tile going out of view.
    CloseArmoryItems(false);
    // Lets the next enable redraw the craft button even if the tile was hidden in the middle of a
    // craft.
    crafting = false;
}

template <class Data>
void CraftingItem<Data>::UpdateItemUI() {
    if (!inventoryItem)
        return;
    UpdateButtons();
    UpdateArmoryCount();
    // Must come last: it locks buttons that the two calls above may have just unlocked.
    UpdateUnlocked();
}

template <class Data>
void CraftingItem<Data>::UpdateButtons() {
    // Crafting changes resources and stock, and a redraw on those events would cut the busy look
    // short.
    if (!crafting)
        craftButton->UpdateCraftButton(*inventoryItem);
}

template <class Data>
void CraftingItem<Data>::UpdateArmoryCount() {
    const int count = inventoryItem->GetCraftedCount();
    viewItemsArmoryButton->interactable = count > 0;
    TileParts::ShowCount(*itemArmoryCountText, count);
    // Closing calls UpdateItemUI again, but by then the drawer is inactive, so the second pass
    // does not come back here.
    if (count <= 0 && armoryItemsObj->IsActiveSelf())
        CloseArmoryItems(true);
}

template <class Data>
void CraftingItem<Data>::UpdateUnlocked() {
    const bool locked = !inventoryItem->HasUnlocked();
    levelGateObj->SetActive(locked);
    if (!locked)
        return;
    // Reached only while locked, so the level text may be out of date behind a hidden gate.
    unlockLevelText->text = std::to_string(inventoryItem->GetUnlockLevel());
    craftButton->craftButton->interactable = false;
    viewItemsArmoryButton->interactable = false;
}

// Crafting

template <class Data>
void CraftingItem<Data>::OnCraftClicked() {
    // The checks run left to right, and the busy look starts only if Craft itself reports success.
    if (inventoryItem && inventoryItem->CanCraft() && inventoryItem->Craft())
        StartRoutine(OnCraftCompleted());
}

template <class Data>
Routine CraftingItem<Data>::OnCraftCompleted() {
    crafting = true;
    craftButton->Crafting();
    PlayScreenSound(&UIAudio::PlayItemCrafted);
    // The second one is the badge around the count, so the badge and its number bounce together.
    for (Object* bouncer : {&picture->itemImage->GetObject(), itemArmoryCountText->GetObject().Parent()}) {
        bouncer->SetLocalScale(Vec3{craftedBounce});
        Tween::Scale(*bouncer, Vec3{1}, bounceSeconds).With(Ease::OutQuad);
    }
    co_await Seconds{craftingTime};
    // Must be cleared before the update, or UpdateButtons would skip the button and leave it busy.
    crafting = false;
    UpdateItemUI();
}

// The armory

template <class Data>
void CraftingItem<Data>::ViewArmoryItems() {
    if (!inventoryItem)
        return;
    Unfold(*armoryItemsObj);
    // Each callback holds its own copy of the item, so it does not rely on the loop variable or on
    // the list staying unchanged.
    for (const Data& item : inventoryItem->craftedItems)
        cards.Add(
            *armoryItemsList, CraftCategory<Data>::cardKey,
            fmt::format("Error creating armory {} UI item", CraftCategory<Data>::noun), [this, item](Object& card) {
                card.Get<ArmoryItemUI<Data>>()->Init(item, inventoryItem, {this, &CraftingItem::OnArmoryItemScrapped});
            });
}

// Clears the cards in either case, so the next opening builds them afresh from craftedItems.
// OnDisable passes false, and OnEnable then restores the crafting face.
template <class Data>
void CraftingItem<Data>::CloseArmoryItems(bool showCrafting) {
    cards.Clear(*armoryItemsList);
    armoryItemsObj->SetActive(false);
    if (!showCrafting)
        return;
    craftingItemObj->SetActive(true);
    UpdateItemUI();
}

template <class Data>
void CraftingItem<Data>::OnArmoryItemScrapped() {
    // The scrapped card has already left the list. With two cards, the first scrapping leaves one
    // and the drawer stays open; the second closes it.
    if (armoryItemsList->Children().empty())
        CloseArmoryItems(true);
}

template <class Data>
void CraftingItem<Data>::Unfold(Object& face) {
    craftingItemObj->SetActive(false);
    face.SetActive(true);
    // Runs after the swap, so that the tile scrolls with its new face showing.
    StartRoutine(TileParts::SlideIntoView(GetObject()));
}

// The template bodies live in this file, so a new category needs a line here and an extern one in
// the header.
template class CraftingItem<GunData>;
template class CraftingItem<ArmorData>;
template class CraftingItem<ExplosiveData>;
template class CraftingItem<ConsumableData>;

} // namespace ironhold
