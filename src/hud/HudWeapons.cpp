// The weapon bar and the item buttons.

#include "core/util/Colors.h"
#include "engine/ui/Image.h"
#include "hud/PlayerUIManager.h"
#include "hud/bar/ItemUI.h"
#include "hud/bar/WeaponUI.h"
#include "hud/bar/WeaponUISlot.h"

namespace ironhold {
namespace {

// The button pictures the first item and gives the count of the whole span, so callers should put
// the item to be used next in front. The empty case comes first because front() on an empty span
// is undefined.
template <class Data>
void UpdateItemsUI(ItemUI& itemUI, std::span<const Data> items) {
    if (items.empty())
        itemUI.Clear();
    else
        itemUI.Show(items.front().prefabName, items.size());
}

} // namespace

void PlayerUIManager::SetSecondaryGuns() {
    secondaryWeapon->SetSecondary();
    tertiaryWeapon->SetSecondary();
}

void PlayerUIManager::SetWeaponUI(Holsters holster, const GunData& weaponData, bool isActiveWeapon, int magCount) {
    WeaponUI* weapon = GetWeaponUIForHolster(holster);
    // An unknown holster or invalid gun data leaves the bar as it is, and does not clear what the
    // holster showed before.
    if (!weapon || !weaponData.IsValid())
        return;
    weapon->Clear();
    weapon->Set(weaponData, magCount);
    // A holster that is already on the bar gets its own slot back, so setting its gun again does
    // not take a second place.
    WeaponUISlot& slot = GetNextWeaponUISlot(holster);
    slot.Set(weapon);
    // The active gun starts in its holster.
    slot.SetVisibility(!isActiveWeapon);
}

void PlayerUIManager::RemoveWeaponUI(Holsters holster, Holsters newActiveWeapon) {
    // Looked up before anything is cleared, since the lookup skips empty slots.
    WeaponUISlot* slot = GetWeaponUISlotForHolster(holster);
    if (!slot)
        return;
    GetWeaponUIForHolster(holster)->Clear();
    slot->Clear();
    // Closes the gap from the front. With A, B and C in slots 1 to 3, removing A with B as the new
    // active gun moves B to the primary slot. That empties the secondary slot, so the check below
    // moves C into it. The primary slot has to be refilled first for this to work.
    if (primaryWeapon == slot) {
        HideWeaponActions();
        MoveWeaponSlot(newActiveWeapon, *primaryWeapon);
    }
    if (secondaryWeapon->IsEmpty())
        MoveWeaponSlot(tertiaryWeapon->holster, *secondaryWeapon);
}

void PlayerUIManager::MoveWeaponSlot(Holsters toMove, WeaponUISlot& moveTo) {
    WeaponUISlot* from = GetWeaponUISlotForHolster(toMove);
    // Leaves when the holster is not on the bar, or is already in the slot asked for, which would
    // otherwise be cleared and hidden.
    if (!from || from == &moveTo)
        return;
    // Clearing the slot loses nothing, as the gun's data stays in the holster's WeaponUI, from
    // which the new slot is set.
    from->Clear();
    moveTo.Set(GetWeaponUIForHolster(toMove));
    moveTo.SetVisibility(false);
}

void PlayerUIManager::SwapPrimary(Holsters toSwap) {
    if (WeaponUISlot* other = GetWeaponUISlotForHolster(toSwap); other && primaryWeapon != other) {
        // The other slot takes over the old primary gun before the primary slot is overwritten,
        // because primaryWeapon->holster is the record of which gun that was. With an empty
        // primary slot there is nothing to hand over, so the other slot is cleared instead of
        // showing its gun twice.
        if (primaryWeapon->IsEmpty())
            other->Clear();
        else
            other->Set(GetWeaponUIForHolster(primaryWeapon->holster));
        primaryWeapon->Set(GetWeaponUIForHolster(toSwap));
    }
    // Also reached when the gun was primary already, so that drawing it again from its holster
    // brings the slot and the weapon actions back.
    primaryWeapon->SetVisibility(true);
    ShowWeaponActions();
}

void PlayerUIManager::UpdatePrimaryWeaponIcon(Holsters holster, const GunData& weaponData) {
    WeaponUI* weapon = GetWeaponUIForHolster(holster);
    if (!weapon)
        return;
    weapon->Update(weaponData);
    SwapPrimary(holster);
    // SwapPrimary leaves the slot untouched when the gun is already in it, so the slot is set once
    // more to pick up the updated WeaponUI.
    primaryWeapon->Set(weapon);
}

void PlayerUIManager::UpdatePrimaryWeaponHolstered(Holsters /*holster*/) {
    // The gun keeps its place in the primary slot, and SwapPrimary makes it visible again.
    primaryWeapon->SetVisibility(false);
    HideWeaponActions();
}

void PlayerUIManager::UpdatePrimaryAmmoText(const Magazine& magazine, int magCount) {
    UpdateAmmoText(primaryWeapon->holster, magazine, magCount);
}

void PlayerUIManager::UpdateAmmoText(Holsters holster, const Magazine& magazine, int magCount) {
    if (WeaponUISlot* slot = GetWeaponUISlotForHolster(holster)) {
        // The WeaponUI holds the numbers and the slot shows them, so they are stored first. A
        // holster without a slot is ignored.
        GetWeaponUIForHolster(holster)->SetAmmo(magazine, magCount);
        slot->UpdateAmmoText();
    }
}

/// Also while the HUD is hidden, or a gun drawn meanwhile would come back without its fire button.
void PlayerUIManager::SetWeaponActions(bool shown) {
    for (Image* button : {fireButton.Get(), reloadButton.Get()}) {
        button->color = shown ? Color{} : Colors::clear;
        // A transparent image can still be hit by a touch, so it has to stop taking raycasts as
        // well.
        button->raycastTarget = shown;
    }
}

Holsters PlayerUIManager::GetHolsterForButton(int button) const {
    // Any number other than 2 or 3 means the primary slot.
    return (button == 3 ? tertiaryWeapon : button == 2 ? secondaryWeapon : primaryWeapon)->holster;
}

WeaponUI* PlayerUIManager::GetWeaponUIForHolster(Holsters holster) const {
    for (WeaponUI* weapon : {rightShoulder.Get(), leftShoulder.Get(), rightHip.Get()})
        if (weapon->holster == holster)
            return weapon;
    return nullptr;
}

WeaponUISlot* PlayerUIManager::GetWeaponUISlotForHolster(Holsters holster) const {
    // An empty slot still has a holster value, so emptiness is tested too, or a cleared slot could
    // be taken for the gun's place.
    for (WeaponUISlot* slot : {primaryWeapon.Get(), secondaryWeapon.Get(), tertiaryWeapon.Get()})
        if (!slot->IsEmpty() && slot->holster == holster)
            return slot;
    return nullptr;
}

WeaponUISlot& PlayerUIManager::GetNextWeaponUISlot(Holsters holster) const {
    if (WeaponUISlot* showing = GetWeaponUISlotForHolster(holster))
        return *showing;
    // Fills from the front. With three holsters and no gun shown twice, a holster not yet on the
    // bar leaves a slot free, so the tertiary slot is reached when it is empty.
    return *(primaryWeapon->IsEmpty() ? primaryWeapon : secondaryWeapon->IsEmpty() ? secondaryWeapon : tertiaryWeapon);
}

void PlayerUIManager::UpdateExplosives(std::span<const ExplosiveData> explosives) {
    UpdateItemsUI(*explosivesUI, explosives);
}

void PlayerUIManager::UpdateConsumables(std::span<const ConsumableData> consumables) {
    UpdateItemsUI(*consumablesUI, consumables);
}

void PlayerUIManager::UpdateArmor(const ArmorData& armorData) {
    // Armor is worn one piece at a time, hence the fixed count of 1.
    armorUI->Show(armorData.prefabName, 1);
}

void PlayerUIManager::ClearArmor() {
    armorUI->Clear();
}

Object& PlayerUIManager::GetReloadObj() const {
    return reloadButton->GetObject();
}

Object& PlayerUIManager::GetPrimaryWeaponObj() const {
    return primaryWeapon->backgroundImage->GetObject();
}

} // namespace ironhold
