#pragma once

#include "engine/base/Ref.h"
#include "items/records/ItemEnums.h"

namespace ironhold {

class Gun;

/// The guns that a character carries. Naming a holster that takes no gun logs an error.
struct HolsteredGuns {
    Ref<Gun> rightShoulder;
    Ref<Gun> leftShoulder;
    Ref<Gun> rightHip;

    bool HasGunAtHolster(Holsters holster) const;
    Gun* GetGunForHolster(Holsters holster) const;
    void SetGunForHolster(Gun* gun, Holsters holster);

    bool GunHasAmmo() const { return GetGunWithAmmo() != Holsters::None; }
    /// The first in holster order, or `None`.
    Holsters GetGunWithAmmo() const;
};

} // namespace ironhold
