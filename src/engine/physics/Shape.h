#pragma once

#include "engine/base/Math.h"

#include <optional>

namespace ironhold {

/// A collider's volume in the world: a box, or everything within `radius` of a segment, which for a sphere is a point.
struct Shape {
    Vec3 center;
    Quat rotation;
    /// Half of a box's size, or half of the segment along y.
    Vec3 extents;
    float radius = 0;
    bool isBox = false;

    static Shape Sphere(Vec3 center, float radius) { return {.center = center, .radius = radius}; }
    /// Around the upright segment from height `bottom` to `top` at `position`.
    static Shape Column(Vec3 position, float bottom, float top, float radius) {
        return {
            .center{position.x, (bottom + top) / 2, position.z}, .extents{0, (top - bottom) / 2, 0}, .radius = radius};
    }

    Bounds GetBounds() const;
    /// The radius of the largest sphere that fits inside.
    float InnerRadius() const;
    /// The point of the box or the segment that is nearest to `point`.
    Vec3 NearestOnCore(Vec3 point) const;
    bool Contains(Vec3 point) const;
};

struct Penetration {
    Vec3 point;
    /// The way out for the first shape. Out of the inside of a box, it is through a side.
    Vec3 normal;
    float depth = 0;
};

struct ShapeHit {
    float distance = 0;
    Vec3 normal;
};

/// Nothing when the shapes are apart.
std::optional<Penetration> Penetrate(const Shape& first, const Shape& second);

/// Where a ray along the unit vector `direction` enters `shape`. One that starts inside never does.
std::optional<ShapeHit> Intersect(const Shape& shape, Vec3 origin, Vec3 direction, float maxDistance);

inline bool Overlap(const Bounds& a, const Bounds& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.z <= b.max.z && b.min.z <= a.max.z && a.min.y <= b.max.y &&
           b.min.y <= a.max.y;
}

} // namespace ironhold
