#include "characters/human/KnownItems.h"

#include "items/inventory/InventoryManager.h"

namespace ironhold {
namespace {

template <class Data>
bool IsOfKnownKind(const Data& item) {
    if (!item.IsValid())
        return false;
    const bool known = InventoryManager::Instance()->FindKind<Data>(item.prefabName) != nullptr;
    if (!known)
        Log::Warning("Refused an unknown kind of {}", Category<Data>::name);
    return known;
}

template <class Data>
void EmptyIfRefused(Data& item, const Data& empty = {}) {
    if (!KnownItems::Accept(item))
        item = empty;
}

template <class Data>
void DropRefused(std::vector<Data>& items) {
    std::erase_if(items, [](const Data& item) { return !KnownItems::Accept(item); });
}

} // namespace

bool KnownItems::Accept(const GunData& gun) {
    return IsOfKnownKind(gun);
}

bool KnownItems::Accept(const ArmorData& armor) {
    return IsOfKnownKind(armor);
}

bool KnownItems::Accept(const ExplosiveData& explosive) {
    return IsOfKnownKind(explosive);
}

bool KnownItems::Accept(const ConsumableData& consumable) {
    return IsOfKnownKind(consumable);
}

void KnownItems::Mend(Loadout& loadout) {
    loadout.MendAbsentMagazines();
    for (const Holsters holster : gunHolsters)
        EmptyIfRefused(*loadout.GunAt(holster), GunData::GetEmpty());
    EmptyIfRefused(loadout.armorData);
    DropRefused(loadout.explosives);
    DropRefused(loadout.consumables);
}

void KnownItems::Mend(LootValues& loot) {
    loot.weaponResources = std::max(loot.weaponResources, 0);
    loot.colonyResources = std::max(loot.colonyResources, 0);
    std::erase(loot.magazines, nullptr);
    EmptyIfRefused(loot.consumable);
    EmptyIfRefused(loot.explosive);
}

} // namespace ironhold
