/*
 * Connects the shared loadout editor to the player's own inventory, and adds a magazine pouch and
 * a card for the special. Changes go straight to `InventoryManager`, which holds the loadout. The
 * slot methods don't redraw, because the base class does so after each of them; a change of
 * special is redrawn as the overlay closes.
 */
#include "screens/loadout/InventoryUI.h"

#include "colony/ColonyManager.h"
#include "core/util/Colors.h"
#include "items/inventory/InventoryManager.h"
#include "screens/armory/ArmoryGunUI.h"
#include "screens/loadout/Specials.h"

namespace ironhold {

InventoryUI& InventoryUI::Build(const Ui& parent) {
    auto& editor = parent.Child("InventoryUI").Add<InventoryUI>();
    // Comes first, since it makes the column, the corner and the overlay that the next lines add
    // to.
    const Layout layout = editor.BuildEditor("Loadout");
    // With a pouch set, each redraw also sorts the loadout's magazines, and sends those that fit
    // no gun to the armory.
    editor.magPouch = MagPouchUI::Build(layout.corner);
    editor.editInventoryItemUI->AddGunCard<ArmoryGunUI>();

    const Ui card = layout.side.Card().Named("Special").Padding(8, 8).Spacing(6);
    const Ui current = card.Row().Spacing(8);
    editor.specialImage = current.Icon({}, 56);
    const Ui names = current.Column().Spacing(0);
    names.Label("Special").FontSize(17).Tint(Theme::Get().muted).Align(Anchor::left);
    editor.specialName = names.Heading().Align(Anchor::left);
    editor.editSpecialButton = card.Button("Change").Height(48).Slant(6).Border(3, 3).FontSize(26).OnClick(
        {&editor, &InventoryUI::EditSpecial});
    return editor;
}

void InventoryUI::Init() {
    InitInternal(ColonyManager::GetLeaderSkin());
}

const Loadout& InventoryUI::GetLoadout() const {
    return inventory->GetLoadout();
}

// The special

void InventoryUI::SetLoadoutSpecialUI(int special) {
    // Cleared before the check, so that an invalid number leaves no icon of the special before.
    // White then shows the new sprite in its own colours.
    specialImage->color = Colors::clear;
    if (special < 0 || special >= std::ssize(specialLooks))
        return Log::Error("SetLoadoutSpecialUI: Not a valid special");
    const SpecialLook& look = specialLooks[static_cast<std::size_t>(special)];
    specialImage->sprite = look.sprite;
    specialImage->color = Colors::white;
    specialName->text = look.name;
}

void InventoryUI::EditSpecial() {
    // Has to come first, because it hides both panels of the overlay, including the one that the
    // next line shows.
    ShowEditMenu();
    editInventoryItemUI->ShowEditSpecial(GetLoadout().special, {this, &InventoryUI::OnSpecialSelected});
}

void InventoryUI::OnSpecialSelected(int special) {
    // Stored before the menu closes, because closing redraws the editor from the loadout.
    inventory->SetLoadoutSpecial(special);
    CloseEditMenu();
}

// The slots

void InventoryUI::MoveGunFromInventory(const GunData& gun, Holsters holster) {
    inventory->MoveGunToLoadout(gun, holster);
}

void InventoryUI::StashGun(Holsters holster) {
    inventory->MoveGunToArmory(holster);
}

void InventoryUI::OnChangeArmor(const ArmorData& armor) {
    inventory->MoveArmorToLoadout(armor);
}

void InventoryUI::StashArmor() {
    inventory->MoveArmorToArmory();
}

void InventoryUI::OnChangeExplosive(int index, const ExplosiveData& explosive) {
    // The index is the pocket's place in its own row. Explosives and consumables are counted
    // separately, both from 0.
    inventory->MoveExplosiveToLoadout(index, explosive);
}

void InventoryUI::StashExplosive(int index) {
    inventory->MoveExplosiveToArmory(index);
}

void InventoryUI::OnChangeConsumable(int index, const ConsumableData& consumable) {
    inventory->MoveConsumableToLoadout(index, consumable);
}

void InventoryUI::StashConsumable(int index) {
    inventory->MoveConsumableToArmory(index);
}

} // namespace ironhold
