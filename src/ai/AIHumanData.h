#pragma once

#include "core/audio/AudioEvent.h"
#include "engine/base/Fields.h"

namespace ironhold {

/// How one kind of computer-controlled character sees and how quick it is, in content/tuning/ai.
struct AIHumanData {
    float defaultRotationSpeed = 4;
    /// Degrees to either side.
    float sightAngle = 60;
    float sightDistance = 14;
    /// Nearer than this, walls hide nobody.
    float closeDistance = 4;
    float pickupRadius = 0.8f;
    float lootNearbyRadius = 6;
    /// Of the scans for targets and for loose guns.
    float targetRadius = 26;
    float targetUpdateTime = 1;
    /// Seconds of hesitation before each.
    RangedFloat shootDelay;
    RangedFloat throwGrenadeDelay;
    RangedFloat reloadDelay;
    RangedFloat switchGunDelay;
    FIELDS(defaultRotationSpeed, sightAngle, sightDistance, closeDistance, pickupRadius, lootNearbyRadius, targetRadius,
           targetUpdateTime, shootDelay, throwGrenadeDelay, reloadDelay, switchGunDelay)
};

} // namespace ironhold
