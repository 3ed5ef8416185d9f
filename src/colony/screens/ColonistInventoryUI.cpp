/*
 * Wraps the shared loadout editor in paging and status cards and keeps them all on one selected
 * colonist. Paging ends in SetColonist, which clamps the index, closes what is open, fetches the
 * record, and then refreshes the status and the loadout. Resource changes refresh the status
 * alone. The overrides at the end pass item moves to the inventory with this colonist's loadout as
 * the other side, and they need a colonist to have been set.
 */
#include "colony/screens/ColonistInventoryUI.h"

#include "colony/Colonist.h"
#include "colony/ColonyManager.h"
#include "colony/screens/ColonistArmoryGunUI.h"
#include "hud/widgets/FillBar.h"
#include "items/inventory/InventoryManager.h"
#include "screens/crafting/CraftButton.h"
#include "screens/parts/ScreenSounds.h"

namespace ironhold {
namespace {

constexpr const char* addCompanionStr = "Add\nCompanion";
constexpr const char* removeCompanionStr = "Remove\nCompanion";
constexpr const char* swapCompanionStr = "Switch\nCompanion";
constexpr float arrowSize = 52;

void BuildPaging(ColonistInventoryUI& editor, const Ui& side) {
    const Ui card = side.Card().Named("Paging").Padding(12, 8).Spacing(4);
    editor.colonistName = card.Label().FontSize(30).Height(36);
    const Ui row = card.Row().Spacing(4);
    editor.prevColonist = row.IconButton("left", arrowSize);
    editor.pageText = row.Heading().Width(1).Grow();
    editor.nextColonist = row.IconButton("right", arrowSize);
}

void BuildStatus(ColonistInventoryUI& editor, const Ui& corner) {
    const Theme& theme = Theme::Get();
    const Ui card = corner.Card().Named("Status").Fill().Padding(12, 12);
    const Ui health = card.Row().Spacing(6);
    health.Icon("heart", 30);
    health.Heading("Health").FontSize(28).Align(Anchor::left).Grow();
    editor.healthText = health.Heading().FontSize(28);
    editor.healthBar = FillBar::Build(card, theme.good, {0, 24});
    editor.healButton = CraftButton::Build(card, "Heal", "Full Health", ResourceType::Colony);
    card.Paragraph("A companion joins your raids, and brings their own magazines.")
        .FontSize(18)
        .Tint(theme.muted)
        .Height(1)
        .Grow();
    const Ui companion = card.Button(addCompanionStr, "companion").Height(68).FontSize(27);
    // The same element is stored twice, as the button and as its text, so that
    // UpdateCompanionButton can change the caption directly.
    editor.companionButton = companion;
    editor.companionButtonText = companion;
}

} // namespace

ColonistInventoryUI& ColonistInventoryUI::Build(const Ui& parent) {
    auto& editor = parent.Child("ColonistInventoryUI").Add<ColonistInventoryUI>();
    // Comes before the two cards, because its layout supplies the side and the corner that they
    // are built into.
    const Layout layout = editor.BuildEditor("Colonist");
    editor.gunCard = editor.editInventoryItemUI->AddGunCard<ColonistArmoryGunUI>();
    BuildPaging(editor, layout.side);
    BuildStatus(editor, layout.corner);
    return editor;
}

void ColonistInventoryUI::OnCreate() {
    BaseLoadoutUI::OnCreate();
    healButton->craftButton->onClick.Subscribe(this, &ColonistInventoryUI::HealColonist);
    prevColonist->onClick.Subscribe(this, &ColonistInventoryUI::GoToPrevColonist);
    nextColonist->onClick.Subscribe(this, &ColonistInventoryUI::GoToNextColonist);
    companionButton->onClick.Subscribe(this, &ColonistInventoryUI::CompanionButtonClicked);
}

// Listens only while enabled. Changes missed while disabled are caught up by the next SetColonist,
// which redraws the status itself.
void ColonistInventoryUI::OnEnable() {
    InventoryManager::OnResourcesUpdated().Subscribe(this, &ColonistInventoryUI::UpdateColonistUI);
}

void ColonistInventoryUI::OnDisable() {
    InventoryManager::OnResourcesUpdated().Unsubscribe(this);
}

// Paging and status

void ColonistInventoryUI::GoToColonist(int index) {
    // May be out of range, such as -1 from the first page; SetColonist clamps it.
    colonistIndex = index;
    SetColonist();
}

void ColonistInventoryUI::SetColonist() {
    // The roster can shrink while the screen is open.
    const int count = ColonyManager::GetColonistCount();
    // Has to precede the clamp, whose upper bound would be -1 and so below its lower one, which
    // std::clamp does not allow. ColonyUI hides this editor while there are no colonists.
    if (count == 0)
        return;
    // If the last of four colonists was shown and three remain, index 3 becomes 2.
    colonistIndex = std::clamp(colonistIndex, 0, count - 1);

    // An open picker or gun card belongs to the colonist who was shown.
    inventoryItemsUI->CloseInventory();
    CloseEditMenu();
    colonistData = ColonyManager::GetColonistAtIndex(colonistIndex);
    UpdateColonistUI();
    Init();
}

void ColonistInventoryUI::Init() {
    if (!colonistData)
        return;
    const int count = ColonyManager::GetColonistCount();
    // The index counts from 0 and the page text from 1. With three colonists, index 2 reads "3 /
    // 3", the left arrow works and the right one is off, since 2 < 2 fails.
    prevColonist->interactable = colonistIndex > 0;
    nextColonist->interactable = colonistIndex < count - 1;
    pageText->text = fmt::format("{} / {}", colonistIndex + 1, count);
    // Can be whatever the player typed when naming the colonist, so it is wrapped as a literal,
    // unlike the page text above.
    colonistName->text = Text::Literal(colonistData->name);
    InitInternal(colonistData->skin);
}

void ColonistInventoryUI::UpdateColonistUI() {
    if (!colonistData)
        return;
    const Theme& theme = Theme::Get();
    const int health = colonistData->health;
    healthBar->SetBarFill(0, ColonistData::maxHealth, static_cast<float>(health));
    // Health of exactly `warningHealth` already counts as danger.
    healthBar->bar->style.face = health > ColonistData::warningHealth ? theme.good : theme.danger;
    healthText->text = fmt::format("{} / {}", health, ColonistData::maxHealth);
    healButton->UpdateHealButton(*colonistData);
    UpdateCompanionButton();
}

void ColonistInventoryUI::UpdateCompanionButton() {
    const SharedColonist companion = ColonyManager::GetCompanion();
    // Compares the records and not the pointers, so the companion is recognized even if the two
    // handles differ.
    const bool isCompanion = companion && *companion == *colonistData;
    // Without a companion the button offers to add this colonist, on the companion's own page to
    // remove them, and on another colonist's page to switch to that one.
    companionButtonText->text = !companion ? addCompanionStr : isCompanion ? removeCompanionStr : swapCompanionStr;
    loadoutText->Get<Text>()->text = isCompanion ? "Companion" : "Colonist";
}

void ColonistInventoryUI::HealColonist() {
    if (!colonistData)
        return;
    ColonyManager::HealColonist(*colonistData);
    PlayScreenSound(&UIAudio::PlayResourcesSpent);
    // Called directly, so that the new health shows without depending on the resource event.
    UpdateColonistUI();
}

void ColonistInventoryUI::CompanionButtonClicked() {
    if (!colonistData)
        return;
    ColonyManager::UpdateCompanion(colonistData);
    // The companion is listed first, so a change of companion can reorder the roster and make the
    // old index point to someone else. Page 0 shows the new companion, or whoever leads the list
    // after a removal.
    GoToColonist(0);
}

// The loadout

void ColonistInventoryUI::OnRedrawn() {
    // Colonists without a spawned figure have only their record, and need nothing more after a
    // redraw.
    if (colonistData->spawnedColonist)
        colonistData->spawnedColonist->UpdateLoadout();
}

void ColonistInventoryUI::OnEditGun(Holsters holster) {
    gunCard->SetColonistData(colonistData, holster);
}

void ColonistInventoryUI::MoveGunFromInventory(const GunData& gun, Holsters holster) {
    // Checked before the move, so that a holster without a gun slot leaves both the armory and the
    // loadout as they were.
    if (!colonistData->loadout.GunAt(holster))
        return Log::Error("Not a valid holster to equip on colonist");
    inventory->MoveGunToLoadout(gun, holster, colonistData->loadout);
}

void ColonistInventoryUI::StashGun(Holsters holster) {
    if (!colonistData->loadout.GunAt(holster))
        return Log::Error("Not a valid holster to stash on colonist");
    inventory->MoveGunToArmory(holster, colonistData->loadout);
}

void ColonistInventoryUI::OnChangeArmor(const ArmorData& armor) {
    inventory->MoveArmorToLoadout(armor, colonistData->loadout);
}

void ColonistInventoryUI::StashArmor() {
    inventory->MoveArmorToArmory(colonistData->loadout);
}

void ColonistInventoryUI::OnChangeExplosive(int index, const ExplosiveData& explosive) {
    // `index` is the slot in the loadout and is passed on unchecked. Naming the loadout makes this
    // colonist, and not the player, the other end of the move.
    inventory->MoveExplosiveToLoadout(index, explosive, colonistData->loadout);
}

void ColonistInventoryUI::StashExplosive(int index) {
    inventory->MoveExplosiveToArmory(index, colonistData->loadout);
}

void ColonistInventoryUI::OnChangeConsumable(int index, const ConsumableData& consumable) {
    inventory->MoveConsumableToLoadout(index, consumable, colonistData->loadout);
}

void ColonistInventoryUI::StashConsumable(int index) {
    inventory->MoveConsumableToArmory(index, colonistData->loadout);
}

} // namespace ironhold
