/*
 * Redraws one slot of a loadout editor from an item's record. `SetUI` chooses the filled or the
 * empty look, then sets the buttons and the picture, and plays the pop when another item has come
 * in. It compares the record with `shown`, the one drawn last, to decide how much must be redone.
 * A gun's slot runs this shared redraw first and then adds its ammunition. `HasItemsInArmory` is
 * virtual, so that a gun's slot can lock its change button by its own count.
 */
#include "screens/loadout/LoadoutItemUI.h"

#include "characters/weapons/Gun.h"
#include "hud/widgets/AmmoInfo.h"
#include "items/records/ItemNames.h"
#include "screens/parts/ItemLook.h"
#include "screens/parts/ItemPicture.h"
#include "screens/parts/PopUp.h"

namespace ironhold {
namespace {

constexpr const char* swapStr = "Swap";
constexpr const char* addStr = "Add";
constexpr const char* emptyStr = "Empty";

} // namespace

template <class Data>
void LoadoutItemUI<Data>::SetUI(const Data& item) {
    // A valid record whose kind is not found keeps its caption and a visible stash button, but the
    // button is locked and the empty icon takes the picture's place.
    const bool isKnown = InventoryManager::Instance()->FindKind<Data>(item.prefabName) != nullptr;
    if (item.IsValid())
        Set(item);
    else
        SetEmpty();
    changeButton->interactable = HasItemsInArmory();
    stashButton->interactable = isKnown && InventoryManager::Instance()->HasArmorySlots<Data>();
    picture->GetObject().SetActive(isKnown);
    emptyIcon->SetActive(!isKnown);

    if (!isKnown)
        picture->Clear();
    else if (shown != item)
        ShowPicture(item);
    // The first redraw does not pop, as `shown` is still empty. Nor does a record that differs in
    // something other than its id and model, though its picture is made again.
    if (shown && (shown->id != item.id || shown->prefabName != item.prefabName))
        PopUp::Play(GetObject());
    // Must come last, since both comparisons above need the previous record.
    shown = item;
}

template <class Data>
void LoadoutItemUI<Data>::SetEmpty() {
    Ui{GetObject()}.Face(Theme::Get().well);
    itemName->text = emptyStr;
    itemName->color = Theme::Get().muted;
    changeButtonText->text = addStr;
    stashButton->GetObject().SetActive(false);
}

template <class Data>
void LoadoutItemUI<Data>::Set(const Data& item) {
    Ui{GetObject()}.Face(Theme::Get().card);
    itemName->text = GetItemCaption(item);
    itemName->color = Theme::Get().ink;
    changeButtonText->text = swapStr;
    stashButton->GetObject().SetActive(true);
}

template <class Data>
void LoadoutItemUI<Data>::ShowPicture(const Data& item) {
    // Only a gun's model is dressed with its record. The lambda holds a copy of `item`, so it does
    // not depend on the caller's record when the model arrives.
    Callback<Object&> onModel;
    if constexpr (std::same_as<Data, GunData>)
        onModel = {this, [item](Object& model) { model.Get<Gun>()->SetGunData(item); }};
    picture->Show(item.prefabName, "Error creating crafting ui inventory item image ", std::move(onModel));
}

template <class Data>
bool LoadoutItemUI<Data>::HasItemsInArmory() const {
    return InventoryManager::Instance()->GetCraftedCount<Data>() > 0;
}

// The template's bodies are in this file, so a new record type needs a line here and an `extern`
// one in the header.
template class LoadoutItemUI<GunData>;
template class LoadoutItemUI<ArmorData>;
template class LoadoutItemUI<ExplosiveData>;
template class LoadoutItemUI<ConsumableData>;

void LoadoutGunUI::SetUI(const GunData& gun) {
    LoadoutItemUI::SetUI(gun);
    const GunKind* kind = InventoryManager::Instance()->FindKind<GunData>(gun.prefabName);
    // Without a kind the ammunition type falls back to `None`, its text is emptied, and the edit
    // button and the ammunition display are hidden.
    ammoType = kind ? kind->GetStats().ammoType : AmmoType::None;
    ammoTypeText->text = kind ? AmmoTypeInfo::GetAmmoTypeName(ammoType) : "";
    editButton->GetObject().SetActive(kind != nullptr);
    ammoInfo->GetObject().SetActive(kind != nullptr);
    // A gun that would go into a raid unloaded stands out.
    const Magazine magazine = gun.magazine ? *gun.magazine : Magazine{};
    ammoInfo->Set(magazine);
    ammoInfo->roundsText->color = magazine.ammoCount > 0 ? Theme::Get().ink : Theme::Get().danger;
}

// Counts just the guns that this holster takes: with nothing but long guns in the armory, the
// change button of a handgun's slot stays locked.
bool LoadoutGunUI::HasItemsInArmory() const {
    return !InventoryManager::Instance()->GetArmoryGunsOfType(gunType).empty();
}

} // namespace ironhold
