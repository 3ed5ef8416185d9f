#pragma once

// For this folder's source files only: it brings Bullet's types with it.

#include "engine/physics/Shape.h"

#include <LinearMath/btTransform.h>

namespace ironhold {

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

inline Quat FromBullet(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

inline btTransform PlacementOf(const Shape& shape) {
    const Quat& q = shape.rotation;
    return btTransform{btQuaternion{q.x, q.y, q.z, q.w}, ToBullet(shape.center)};
}

} // namespace ironhold
