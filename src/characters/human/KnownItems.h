#pragma once

#include "items/records/Loadout.h"
#include "items/records/LootValues.h"

/// Checks records that come from a peer against the kinds of item that exist, before any becomes a template's key.
namespace ironhold::KnownItems {

/// Whether the record names a kind of its own category. One that names something else is refused with a warning.
bool Accept(const GunData& gun);
bool Accept(const ArmorData& armor);
bool Accept(const ExplosiveData& explosive);
bool Accept(const ConsumableData& consumable);
/// One that is there, is for some ammunition, and whose counts could be a magazine's.
bool Accept(const SharedMagazine& magazine);
/// An accepted magazine, or when it holds more than the guns of its ammunition hold, a new one cut down to them. Honest
/// ones pass as they are, so that every holder still shares them.
SharedMagazine Fit(const SharedMagazine& magazine);

/// These leave out whatever is refused, absent, negative or more than can be carried, and fit the magazines.
void Mend(Loadout& loadout);
void Mend(LootValues& loot);

} // namespace ironhold::KnownItems
