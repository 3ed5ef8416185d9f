// What the editor does. How it looks is in BaseLoadoutUILayout.cpp.

#include "screens/loadout/BaseLoadoutUI.h"

#include "characters/figure/UIPlayer.h"
#include "characters/figure/UIPlayerCamera.h"
#include "engine/scene/Assets.h"
#include "items/inventory/InventoryManager.h"
#include "screens/parts/ScreenSounds.h"

namespace ironhold {
namespace {

template <class Data>
void FillSlots(const std::vector<Ref<LoadoutItemUI<Data>>>& slots, const std::vector<Data>& items) {
    if (items.size() > slots.size())
        Log::Error("Loadout {}s out of range", Category<Data>::name);
    // Goes through the slots and not the items, so that slots without an item are emptied. With
    // four slots and two items, the last two get an empty `Data`. Items beyond the last slot are
    // logged and not shown.
    for (std::size_t i = 0; i < slots.size(); ++i)
        slots[i]->SetUI(i < items.size() ? items[i] : Data{});
}

} // namespace

// Wiring

template <class Data, class Open, class Change, class Stash>
void BaseLoadoutUI::BindSlot(LoadoutItemUI<Data>& slot, Open open, Change change, Stash stash) {
    // The change comes before the redraw, which reads the loadout anew.
    const auto onSelected = [this, change](Data item) {
        change(item);
        PlayScreenSound(&UIAudio::PlayItemSelected);
        UpdateLoadoutUI();
    };
    // The slots make room for the picker, and the picker's closing callback brings them back.
    slot.changeButton->onClick.Subscribe(this, [this, open, onSelected] {
        loadoutUI->SetActive(false);
        open(*inventoryItemsUI, Callback<Data>{this, onSelected},
             Callback<>{this, &BaseLoadoutUI::OnInventoryItemsClosed});
    });
    slot.stashButton->onClick.Subscribe(this, [this, stash] {
        stash();
        PlayScreenSound(&UIAudio::PlayItemStashed);
        UpdateLoadoutUI();
    });
}

void BaseLoadoutUI::BindGunSlot(LoadoutGunUI& slot, Holsters holster) {
    const auto open = [this, type = slot.gunType](InventoryItemsUI& picker, Callback<GunData> onSelected,
                                                  Callback<> onClosed) {
        // Only the gun picker hides the heading as well. `OnInventoryItemsClosed` shows both parts
        // again whichever picker was open.
        loadoutText->SetActive(false);
        picker.ShowGunsOfType(type, std::move(onSelected), std::move(onClosed));
    };
    BindSlot(
        slot, open, [this, holster](const GunData& gun) { MoveGunFromInventory(gun, holster); },
        [this, holster] { StashGun(holster); });
    slot.editButton->onClick.Subscribe(this, [this, holster] { EditGun(holster); });
}

void BaseLoadoutUI::OnCreate() {
    for (std::size_t i = 0; i < gunHolsters.size(); ++i)
        BindGunSlot(*GunSlots()[i], gunHolsters[i]);
    BindSlot(
        *loadoutArmor, std::mem_fn(&InventoryItemsUI::ShowArmor),
        [this](const ArmorData& armor) { OnChangeArmor(armor); }, [this] { StashArmor(); });
    // Each callback copies `i`, so that a slot keeps its own index after the loop has moved on.
    // The slot's place in the vector is thus its index in the loadout.
    for (int i = 0; const auto& slot : loadoutExplosives) {
        BindSlot(
            *slot, std::mem_fn(&InventoryItemsUI::ShowExplosives),
            [this, i](const ExplosiveData& item) { OnChangeExplosive(i, item); }, [this, i] { StashExplosive(i); });
        ++i;
    }
    for (int i = 0; const auto& slot : loadoutConsumables) {
        BindSlot(
            *slot, std::mem_fn(&InventoryItemsUI::ShowConsumables),
            [this, i](const ConsumableData& item) { OnChangeConsumable(i, item); }, [this, i] { StashConsumable(i); });
        ++i;
    }
    editInventoryItemUI->closeButton->onClick.Subscribe(this, &BaseLoadoutUI::CloseEditMenu);
}

void BaseLoadoutUI::OnDestroy() {
    // `SetUIPlayer` creates the camera without giving it a parent, so it is destroyed here by
    // hand.
    if (uiPlayerCamera)
        uiPlayerCamera->GetObject().Destroy();
}

// The order has to match `gunHolsters`, because the callers pair the two by index. Swapping two
// entries here would make a slot show and change another holster's gun.
std::array<LoadoutGunUI*, gunHolsters.size()> BaseLoadoutUI::GunSlots() const {
    return {rightShoulderGun.Get(), leftShoulderGun.Get(), rightHipGun.Get()};
}

// Drawing

void BaseLoadoutUI::InitInternal(const std::string& skin) {
    // Set first, because `UpdateLoadoutUI` does nothing without it. The camera has to exist before
    // the redraw too, since `DressFigure` reads the figure from it.
    inventory = InventoryManager::Instance();
    SetUIPlayer(skin);
    UpdateLoadoutUI();
}

void BaseLoadoutUI::UpdateLoadoutUI() {
    if (!inventory)
        return;
    UpdateLoadoutUIInternal(GetLoadout());
    OnRedrawn();
}

void BaseLoadoutUI::UpdateLoadoutUIInternal(Loadout loadout) {
    DressFigure();
    // The gun slots are set before the pouch, which makes its rows from their `ammoType`.
    for (std::size_t i = 0; i < gunHolsters.size(); ++i)
        GunSlots()[i]->SetUI(*loadout.GunAt(gunHolsters[i]));
    loadoutArmor->SetUI(loadout.armorData);
    FillSlots(loadoutExplosives, loadout.explosives);
    FillSlots(loadoutConsumables, loadout.consumables);
    if (magPouch)
        SetLoadoutMagazinesUI(std::move(loadout.magazines));
}

void BaseLoadoutUI::SetUIPlayer(const std::string& skin) {
    // One camera serves the editor for its whole life; a later call only gives it another skin.
    if (!uiPlayerCamera)
        uiPlayerCamera = Assets::CreateNow(UIPlayerCamera::templateKey)->Get<UIPlayerCamera>();
    uiPlayerCamera->Show(skin, *uiPlayerImage, {this, &BaseLoadoutUI::DressFigure});
}

// Runs on each redraw and as the camera's callback. A redraw that comes before the figure is ready
// does nothing here, and the callback then dresses it with the loadout as it is by that time.
void BaseLoadoutUI::DressFigure() {
    UIPlayer* figure = uiPlayerCamera->uiPlayer.Get();
    if (!figure || !figure->isInitialized)
        return;
    // There is no model of a kind that this version lacks.
    Loadout worn = GetLoadout();
    // Only the copy is changed, so the loadout keeps an item that the figure can't wear.
    for (const Holsters holster : gunHolsters)
        if (!inventory->FindKind<GunData>(worn.GunAt(holster)->prefabName))
            *worn.GunAt(holster) = GunData::GetEmpty();
    if (!inventory->FindKind<ArmorData>(worn.armorData.prefabName))
        worn.armorData = {};
    figure->SetUIPlayerLoadout(worn);
}

// Sorts the magazines by ammo type into the rows of the guns in the slots, and sends the rest to
// the armory, so that a redraw can change the loadout. If the guns take type A and the magazines
// are A, B, A, the first pass puts both As in the pouch and the second sends B away. Each pass
// removes at least the front magazine, so the loop ends.
void BaseLoadoutUI::SetLoadoutMagazinesUI(Magazines magazines) {
    magPouch->ClearMagazines();
    for (const LoadoutGunUI* slot : GunSlots())
        magPouch->AddMagazineUIForType(slot->ammoType);

    while (!magazines.empty()) {
        const AmmoType type = magazines.front()->ammoType;
        const auto isOfType = [type](const SharedMagazine& magazine) { return magazine->ammoType == type; };
        Magazines group;
        std::ranges::copy_if(magazines, std::back_inserter(group), isOfType);
        std::erase_if(magazines, isOfType);

        if (magPouch->FindRow(type))
            magPouch->AddMagazinesToPouch(type, group);
        else
            inventory->MoveMagazinesOfTypeToArmory(type, std::move(group));
    }
}

// The picker and the edit overlay

void BaseLoadoutUI::OnInventoryItemsClosed() {
    // The picker also closes as the screen is destroyed, when parts of it have gone.
    for (const Ref<Object>& part : {loadoutUI, loadoutText})
        if (part)
            part->SetActive(true);
}

void BaseLoadoutUI::EditGun(Holsters holster) {
    if (!inventory)
        return;
    const GunData gun = *GetLoadout().GunAt(holster);
    GunKind* kind = inventory->FindKind<GunData>(gun.prefabName);
    // An empty holster or an unknown gun has no kind, and the slots then stay open.
    if (!kind)
        return;
    ShowEditMenu();
    editInventoryItemUI->ShowEditGun(gun, *kind);
    OnEditGun(holster);
}

void BaseLoadoutUI::ShowEditMenu() {
    // The controls beside the figure stay within reach while the picker or a card is open.
    inventoryItemsUI->CloseInventory();
    // Hides both the gun's card and the specials, so that only the one shown next is visible.
    editInventoryItemUI->OnClose();
    // Has to follow the closing of the picker, whose callback shows the slots again.
    loadoutUI->SetActive(false);
    editInventoryItemUI->GetObject().SetActive(true);
}

void BaseLoadoutUI::CloseEditMenu() {
    editInventoryItemUI->OnClose();
    editInventoryItemUI->GetObject().SetActive(false);
    loadoutUI->SetActive(true);
    // Shows what was changed in the overlay, since the slots weren't redrawn when it opened.
    UpdateLoadoutUI();
}

} // namespace ironhold
