/*
 * Tests item records against the kinds that InventoryManager lists, and repairs whole records in
 * place. Accept judges one record, Fit limits a magazine to what the guns of its ammunition hold,
 * and Mend applies both across a loadout or a loot record. Accept has to come before Fit, which
 * dereferences the magazine without a null check.
 */
#include "characters/human/KnownItems.h"

#include "characters/human/Human.h"
#include "engine/net/NetworkServer.h"
#include "items/inventory/InventoryManager.h"

namespace ironhold {
namespace {

/// Far beyond any magazine's, and small enough for any number of them to be added up.
constexpr int maxRounds = 1000;
/// As many as a backpack can be sent with.
constexpr int maxMagazineCount = SyncedList<SharedMagazine>::maxSize;

// An invalid record, such as an empty slot, is refused silently. Only a valid one whose prefab
// name is not found is logged and charged to the sender.
template <class Data>
bool IsOfKnownKind(const Data& item) {
    if (!item.IsValid())
        return false;
    const bool known = InventoryManager::Instance()->FindKind<Data>(item.prefabName) != nullptr;
    if (!known) {
        Log::Warning("Refused an unknown kind of {}", Category<Data>::name);
        NetworkServer::ChargeSender();
    }
    return known;
}

/// What the guns that take this ammunition hold now, or `maxRounds` for ammunition that no gun takes.
int MostRoundsFor(AmmoType ammoType) {
    // If two kinds of gun take this ammunition and hold 8 and 30 rounds, the result is 30.
    int most = 0;
    for (const auto& kind : InventoryManager::Instance()->GetInventoryGuns())
        if (kind->GetStats().ammoType == ammoType)
            most = std::max(most, kind->GetMagazineCapacity());
    return most > 0 ? most : maxRounds;
}

template <class Data>
void EmptyIfRefused(Data& item, const Data& empty = {}) {
    if (!KnownItems::Accept(item))
        item = empty;
}

template <class Data>
void DropRefused(std::vector<Data>& items, int maxCount) {
    // Cutting comes first, so an overlong list costs at most maxCount lookups and warnings.
    // Entries past the limit do not fill gaps: with a limit of 3, five items and the second
    // refused, two remain.
    if (std::ssize(items) > maxCount)
        items.erase(items.begin() + maxCount, items.end());
    std::erase_if(items, [](const Data& item) { return !KnownItems::Accept(item); });
}

void FitAll(Magazines& magazines) {
    for (SharedMagazine& magazine : magazines)
        magazine = KnownItems::Fit(magazine);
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
    // A negative heal is refused without a warning or a charge, as the kind itself is known.
    return IsOfKnownKind(consumable) && consumable.healAmount >= 0;
}

bool KnownItems::Accept(const SharedMagazine& magazine) {
    const auto isCount = [](int rounds) { return rounds >= 0 && rounds <= maxRounds; };
    return magazine && magazine->IsValid() && isCount(magazine->capacity) && isCount(magazine->ammoCount);
}

SharedMagazine KnownItems::Fit(const SharedMagazine& magazine) {
    // Where the largest gun holds 30, a magazine of capacity 30 with 12 rounds comes back as the
    // same pointer, and one of capacity 50 is replaced by a new one of capacity 30.
    const int capacity = std::min(magazine->capacity, MostRoundsFor(magazine->ammoType));
    if (magazine->capacity == capacity && magazine->ammoCount <= capacity)
        return magazine;
    return Magazine::Create(magazine->ammoType, capacity, magazine->ammoCount);
}

void KnownItems::Mend(Loadout& loadout) {
    for (const Holsters holster : gunHolsters) {
        GunData& gun = *loadout.GunAt(holster);
        EmptyIfRefused(gun, GunData::GetEmpty());
        // Judged apart from the gun, so a known gun with a refused magazine is kept, only
        // unloaded.
        EmptyIfRefused(gun.magazine, Magazine::CreateEmpty());
        if (gun.magazine->IsValid())
            gun.magazine = Fit(gun.magazine);
    }
    EmptyIfRefused(loadout.armorData);
    DropRefused(loadout.explosives, Human::maxExplosivesCount);
    DropRefused(loadout.consumables, Human::maxConsumableCount);
    DropRefused(loadout.magazines, maxMagazineCount);
    FitAll(loadout.magazines);
}

void KnownItems::Mend(LootValues& loot) {
    loot.weaponResources = std::max(loot.weaponResources, 0);
    loot.colonyResources = std::max(loot.colonyResources, 0);
    DropRefused(loot.magazines, maxMagazineCount);
    FitAll(loot.magazines);
    EmptyIfRefused(loot.consumable);
    EmptyIfRefused(loot.explosive);
}

} // namespace ironhold
