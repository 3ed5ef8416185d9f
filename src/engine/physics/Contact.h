#pragma once

#include "engine/base/Math.h"

namespace ironhold {

class Collider;
class Object;

/// Two colliders touching, as the object of `own` sees it: either one is a trigger, or a rigid body has struck
/// something solid. Both are still there during the call, also in the exit that disabling or destroying one causes.
struct Contact {
    Collider& own;
    Collider& other;
    Object& otherObject;
    Vec3 point;
    /// False for a rigid body's collision, true when either collider is a trigger.
    bool isTrigger;
};

} // namespace ironhold
