/*
 * Maps each gun holster to its slot through one shared lookup, so that reading, filling and
 * searching agree on which holsters are valid.
 */
#include "characters/weapons/HolsteredGuns.h"

#include "characters/weapons/Gun.h"
#include "engine/base/Log.h"

namespace ironhold {
namespace {

// Returns a pointer to member, which serves const and non-const callers alike; `purpose` only
// words the error.
Ref<Gun> HolsteredGuns::*SlotOf(Holsters holster, std::string_view purpose) {
    switch (holster) {
    case Holsters::RightShoulder: return &HolsteredGuns::rightShoulder;
    case Holsters::LeftShoulder: return &HolsteredGuns::leftShoulder;
    case Holsters::RightHip: return &HolsteredGuns::rightHip;
    default: Log::Error("Not a valid holster to {} gun", purpose); return nullptr;
    }
}

} // namespace

bool HolsteredGuns::HasGunAtHolster(Holsters holster) const {
    const auto slot = SlotOf(holster, "have");
    return slot && this->*slot;
}

Gun* HolsteredGuns::GetGunForHolster(Holsters holster) const {
    const auto slot = SlotOf(holster, "get");
    // An empty slot and an invalid holster both give null.
    return slot ? (this->*slot).Get() : nullptr;
}

void HolsteredGuns::SetGunForHolster(Gun* gun, Holsters holster) {
    // A null `gun` empties the slot.
    if (const auto slot = SlotOf(holster, "set"))
        this->*slot = gun;
}

Holsters HolsteredGuns::GetGunWithAmmo() const {
    // Skips empty slots as well as guns without ammunition.
    for (const Holsters holster : gunHolsters)
        if (const Gun* gun = GetGunForHolster(holster); gun && gun->magazine->HasAmmo())
            return holster;
    return Holsters::None;
}

} // namespace ironhold
