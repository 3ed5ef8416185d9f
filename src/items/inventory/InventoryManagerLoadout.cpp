// Moving items and magazines between the armory and a loadout.

#include "items/inventory/InventoryManager.h"

namespace ironhold {
namespace {

// The tutorial's gun is looked up by its ammunition, not by its name.
constexpr AmmoType tutorialAmmoType = AmmoType::Ammo_45ACP;
constexpr int tutorialMagazineCount = 2;

/// Trades `item`, out of the armory, for what `slot` holds.
template <class Data>
void Exchange(InventoryManager& inventory, Data& slot, const Data& item) {
    // Removal comes first, for two reasons: an item that is not in the armory cannot be moved in,
    // and its slot becomes free for the one coming back. With 10 guns in 10 slots, 9 remain, so
    // the old gun fits. `item` must not refer to an element of the armory's own list, which
    // changes here; the callers pass their own copies.
    if (!inventory.RemoveFromArmory(item))
        return;
    // An armory that is over its limit has no room even now; then nothing moves, and nothing is lost.
    if (slot.IsValid() && !inventory.HasArmorySlots<Data>()) {
        // The item is put back directly because AddToInventory would refuse it for lack of room.
        // With 12 guns in 10 slots, 11 remain after the removal, which is still too many. The kind
        // cannot be null, as the removal has just found it. The item ends up last in its kind's
        // list.
        inventory.GetKind<Data>(item.prefabName)->craftedItems.push_back(item);
        return;
    }
    // The old item must be stored before the slot is overwritten. An empty slot is refused as an
    // invalid record, so filling one adds nothing to the armory.
    inventory.AddToInventory(slot);
    slot = item;
}

template <class Data>
void Exchange(InventoryManager& inventory, std::vector<Data>& slots, int index, const Data& item) {
    // With two entries, index 1 trades with the second, while index 2 appends. A negative index
    // appends as well. Appending sends nothing back, so it needs no room in the armory.
    if (index >= 0 && index < std::ssize(slots))
        Exchange(inventory, slots[static_cast<std::size_t>(index)], item);
    else if (inventory.RemoveFromArmory(item))
        slots.push_back(item);
}

template <class Data>
void Stash(InventoryManager& inventory, std::vector<Data>& slots, int index) {
    // The order of the tests matters: the range is checked before the element is read, and the
    // entry is dropped only once the armory has accepted it. Entries behind it move down, so
    // indices held by a caller go stale.
    if (index >= 0 && index < std::ssize(slots) && inventory.AddToInventory(slots[static_cast<std::size_t>(index)]))
        slots = Extensions::RemoveAt(std::move(slots), index);
}

} // namespace

// Returns a copy, so changing it leaves the loadout as it was.
GunData InventoryManager::GetLoadoutGun(Holsters holster) const {
    if (const GunData* gun = GetLoadout().GunAt(holster))
        return *gun;
    Log::Error("Not a valid holster for a loadout gun");
    return GunData::GetEmpty();
}

void InventoryManager::SetLoadout(Loadout loadout) {
    inventoryData.loadout = std::move(loadout);
    // Runs on the stored loadout, since the parameter has been moved from, and before the event,
    // so that listeners see the mended magazines.
    inventoryData.loadout.MendAbsentMagazines();
    LoadoutUpdated();
}

void InventoryManager::SetLoadoutSpecial(int special) {
    inventoryData.loadout.special = special;
    LoadoutUpdated();
}

void InventoryManager::ClearLoadout() {
    // The old special is read before SetLoadout replaces the loadout. What was carried is dropped,
    // not returned to the armory.
    SetLoadout(Loadout::GetEmpty(GetLoadout().special));
}

void InventoryManager::MoveGunToLoadout(GunData armoryGun, Holsters holster) {
    // An unknown kind stops here with a logged error and no event. Past this check the event is
    // raised even if the exchange moves nothing. The armor, explosive and consumable versions
    // below follow the same pattern.
    if (!GetInventoryGun(armoryGun))
        return;
    MoveGunToLoadout(std::move(armoryGun), holster, inventoryData.loadout);
    LoadoutUpdated();
}

void InventoryManager::MoveArmorToLoadout(ArmorData armor) {
    if (!GetInventoryArmorByName(armor.prefabName))
        return;
    MoveArmorToLoadout(std::move(armor), inventoryData.loadout);
    LoadoutUpdated();
}

void InventoryManager::MoveExplosiveToLoadout(int index, ExplosiveData explosive) {
    if (!GetInventoryExplosiveByName(explosive.prefabName))
        return;
    MoveExplosiveToLoadout(index, std::move(explosive), inventoryData.loadout);
    LoadoutUpdated();
}

void InventoryManager::MoveConsumableToLoadout(int index, ConsumableData consumable) {
    if (!GetInventoryConsumableByName(consumable.prefabName))
        return;
    MoveConsumableToLoadout(index, std::move(consumable), inventoryData.loadout);
    LoadoutUpdated();
}

void InventoryManager::MoveGunToLoadout(GunData armoryGun, Holsters holster, Loadout& loadout) {
    // A holster that holds no gun gives null, and the call then does nothing.
    if (GunData* slot = loadout.GunAt(holster))
        Exchange(*this, *slot, armoryGun);
}

void InventoryManager::MoveArmorToLoadout(ArmorData armor, Loadout& loadout) {
    Exchange(*this, loadout.armorData, armor);
}

void InventoryManager::MoveExplosiveToLoadout(int index, ExplosiveData explosive, Loadout& loadout) {
    Exchange(*this, loadout.explosives, index, explosive);
}

void InventoryManager::MoveConsumableToLoadout(int index, ConsumableData consumable, Loadout& loadout) {
    Exchange(*this, loadout.consumables, index, consumable);
}

void InventoryManager::MoveGunToArmory(Holsters holster) {
    // The overload that takes a loadout does the work without an event, so that colonists can use
    // it too; the player's version adds the event, whether or not anything moved.
    MoveGunToArmory(holster, inventoryData.loadout);
    LoadoutUpdated();
}

void InventoryManager::MoveArmorToArmory() {
    MoveArmorToArmory(inventoryData.loadout);
    LoadoutUpdated();
}

void InventoryManager::MoveExplosiveToArmory(int index) {
    MoveExplosiveToArmory(index, inventoryData.loadout);
    LoadoutUpdated();
}

void InventoryManager::MoveConsumableToArmory(int index) {
    MoveConsumableToArmory(index, inventoryData.loadout);
    LoadoutUpdated();
}

void InventoryManager::MoveGunToArmory(Holsters holster, Loadout& loadout) {
    // The holster is emptied only after the armory has taken the gun, so a full armory leaves it
    // in place.
    if (GunData* gun = loadout.GunAt(holster); gun && AddGunToInventory(*gun))
        *gun = GunData::GetEmpty();
}

void InventoryManager::MoveArmorToArmory(Loadout& loadout) {
    if (AddArmorToInventory(loadout.armorData))
        loadout.armorData = {};
}

void InventoryManager::MoveExplosiveToArmory(int index, Loadout& loadout) {
    Stash(*this, loadout.explosives, index);
}

void InventoryManager::MoveConsumableToArmory(int index, Loadout& loadout) {
    Stash(*this, loadout.consumables, index);
}

SharedMagazine InventoryManager::MoveMagazineOfTypeToLoadout(AmmoType ammoType) {
    GunKind* kind = GetInventoryGunByAmmoType(ammoType);
    // The result is dereferenced below without a null test, so the fallback is an empty magazine,
    // not a null pointer.
    const SharedMagazine magazine = kind ? kind->PopNextMagazine() : Magazine::CreateEmpty();
    if (magazine->IsValid()) {
        inventoryData.loadout.AddMagazines(magazine);
        LoadoutUpdated();
    }
    return magazine;
}

bool InventoryManager::MoveMagazineToArmory(SharedMagazine magazine) {
    // Null is tested before the magazine is read. A null or invalid magazine, or ammunition with
    // no kind, returns false without an event.
    GunKind* kind = magazine && magazine->IsValid() ? GetInventoryGunByAmmoType(magazine->ammoType) : nullptr;
    if (!kind)
        return false;
    // Only a magazine that was really in the loadout enters the pool, so a repeated call cannot
    // add it twice. The result is still true in that case, and the event is still raised.
    if (Extensions::RemoveFirst(inventoryData.loadout.magazines, magazine))
        kind->AddMagazine(std::move(magazine));
    LoadoutUpdated();
    return true;
}

void InventoryManager::MoveMagazinesOfTypeToArmory(AmmoType ammoType, Magazines magazines) {
    GunKind* kind = GetInventoryGunByAmmoType(ammoType);
    if (!kind)
        return;
    // The order decides which magazines find room: with two free places and three magazines, the
    // last in order is discarded. The list is the method's own copy, so sorting leaves the
    // caller's order alone, and the loop can remove from the loadout even when its list was the
    // one passed.
    Magazine::SortMagazines(magazines);
    for (const SharedMagazine& magazine : magazines)
        if (Extensions::RemoveFirst(inventoryData.loadout.magazines, magazine))
            kind->AddMagazine(magazine);
    // The player's character must hear of it, or it would hand its own copies back when the table closes.
    LoadoutUpdated();
}

bool InventoryManager::HasOpenSlotForMagazineInArmory(AmmoType ammoType) const {
    const GunKind* kind = GetInventoryGunByAmmoType(ammoType);
    // Ammunition without a kind counts as having no slot.
    return kind && kind->HasMagazineSlots();
}

bool InventoryManager::HasMagazineInArmory(AmmoType ammoType) const {
    const GunKind* kind = GetInventoryGunByAmmoType(ammoType);
    return kind && !kind->magazines.empty();
}

int InventoryManager::GetMagazineRefillAmount(const Magazine& magazine) const {
    const GunKind* kind = GetInventoryGunByAmmoType(magazine.ammoType);
    return kind ? kind->GetMagazineRefillAmount(magazine) : 0;
}

void InventoryManager::RefillLoadoutMagazine(const Magazine& magazine) {
    if (const GunKind* kind = GetInventoryGunByAmmoType(magazine.ammoType))
        kind->RefillLoadoutMagazine(magazine);
}

bool InventoryManager::HasWeaponResourcesForGunCraftTutorial() const {
    const GunKind* kind = GetInventoryGunByAmmoType(tutorialAmmoType);
    if (!kind)
        return false;
    // A default gun has no upgrades yet, so the two upgrade costs below are those of the first
    // tiers.
    const GunData fresh;
    // The 64-bit count makes the whole sum 64-bit, so large tuning values do not overflow an int.
    // With a gun at 100, magazines at 20 and upgrades at 30 and 40, the cost is 210. A balance of
    // exactly 210 is enough, and nothing is spent here.
    const std::int64_t cost =
        kind->GetCraftCost() + std::int64_t{tutorialMagazineCount} * kind->GetMagazineCraftAmount() +
        kind->GetNextSightWeaponUpgradeAmount(fresh) + kind->GetNextStockWeaponUpgradeAmount(fresh);
    return WeaponResources() >= cost;
}

} // namespace ironhold
