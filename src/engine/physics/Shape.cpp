/*
 * Measures how shapes overlap and where rays enter them. A rounded shape is a core along its own y
 * axis with a radius around it, and a sphere is one whose core is a point. Two boxes go to Bullet,
 * while a pair with a rounded shape is solved by the nearest points of the two cores. Ray tests
 * first turn the ray into the shape's own space and turn the normal back at the end.
 */
#include "engine/physics/Shape.h"

#include "engine/physics/BulletTypes.h"

#include <BulletCollision/CollisionDispatch/btBoxBoxDetector.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include <algorithm>

namespace ironhold {
namespace {

constexpr float tiny = 1e-5f;
/// Nearest points are found by going back and forth between two shapes; upright ones need a single round.
constexpr int maxNearestRounds = 8;
/// A face that looks further up or down than this is not a side.
constexpr float maxSideTilt = 0.8f;

Vec3 ToLocal(const Shape& shape, Vec3 point) {
    // The conjugate undoes the rotation only while the quaternion has length 1.
    return glm::conjugate(shape.rotation) * (point - shape.center);
}

Vec3 ClampToCore(const Shape& shape, Vec3 localPoint) {
    return glm::clamp(localPoint, -shape.extents, shape.extents);
}

std::optional<Penetration> PenetrateBoxes(const Shape& first, const Shape& second) {
    struct Deepest final : btDiscreteCollisionDetectorInterface::Result {
        std::optional<Penetration> found;

        void setShapeIdentifiersA(int, int) override {}
        void setShapeIdentifiersB(int, int) override {}
        void addContactPoint(const btVector3& normal, const btVector3& point, btScalar distance) override {
            // Bullet gives overlap as a negative distance, so of -0.1 and -0.3 the second is kept,
            // with a depth of 0.3.
            if (!found || -distance > found->depth)
                found = Penetration{FromBullet(point), FromBullet(normal), -distance};
        }
    } deepest;

    const btBoxShape firstBox{ToBullet(first.extents)};
    const btBoxShape secondBox{ToBullet(second.extents)};
    btDiscreteCollisionDetectorInterface::ClosestPointInput input;
    input.m_transformA = PlacementOf(first);
    input.m_transformB = PlacementOf(second);
    btBoxBoxDetector{&firstBox, &secondBox}.getClosestPoints(input, deepest, nullptr);
    return deepest.found;
}

/// The way out for a point inside `box`, through the nearest side.
Penetration LeaveBox(const Shape& box, Vec3 point) {
    const Vec3 local = ToLocal(box, point);
    const glm::mat3 axes = glm::mat3_cast(box.rotation);
    Penetration best{point, Axis::right, infinity};
    for (int axis = 0; axis < 3; ++axis) {
        const float depth = box.extents[axis] - std::abs(local[axis]);
        // The three axes are at right angles, so at most one can be tilted this far and a side is
        // always left to choose. With a half width of 2, a point at -1.5 leaves along the negative
        // axis, 0.5 deep.
        if (std::abs(axes[axis].y) < maxSideTilt && depth < best.depth)
            best = {point, local[axis] < 0 ? -axes[axis] : axes[axis], depth};
    }
    return best;
}

std::optional<Penetration> PenetrateRounded(const Shape& rounded, const Shape& other) {
    Vec3 own = rounded.center;
    Vec3 theirs = other.NearestOnCore(own);
    // A sphere skips the loop, as its nearest core point is its center whatever the other shape
    // is.
    for (int round = 0; round < maxNearestRounds && rounded.extents.y > 0; ++round) {
        const Vec3 nearer = rounded.NearestOnCore(theirs);
        if (glm::distance(nearer, own) < tiny)
            break;
        own = nearer;
        theirs = other.NearestOnCore(own);
    }

    const float reach = rounded.radius + other.radius;
    const float distance = glm::distance(own, theirs);
    // The tolerance keeps shapes that just touch, so the depth may come out a hair below zero.
    if (distance > reach + tiny)
        return std::nullopt;
    // Rounding in a large box's frame leaves a point inside it a little way from itself.
    if (other.isBox && other.Contains(own)) {
        // The cores meet here, so the line between the nearest points gives no direction. The
        // depth runs from the point to the side, and the reach is added to bring the rounded
        // surface out as well: 0.5 and 0.3 make 0.8.
        Penetration result = LeaveBox(other, own);
        result.depth += reach;
        return result;
    }
    // The normal points from `other` to `rounded`. Cores that coincide have no direction between
    // them and take a fixed one, which avoids dividing by zero.
    const Vec3 normal = distance > tiny ? (own - theirs) / distance : Axis::right;
    return Penetration{theirs + normal * other.radius, normal, reach - distance};
}

// These work in the shape's own space, on a ray that starts outside it.

std::optional<ShapeHit> EnterBox(Vec3 extents, Vec3 origin, Vec3 direction) {
    ShapeHit hit{-infinity, {}};
    float exit = infinity;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray along this pair of faces never crosses them: it misses if it runs outside them,
        // and otherwise they set no limit.
        if (std::abs(direction[axis]) < tiny) {
            if (std::abs(origin[axis]) > extents[axis])
                return std::nullopt;
            continue;
        }
        // The face that looks against the ray is the one it enters by. With a half width of 1, a
        // ray from -3 going in the positive direction enters at 2 and exits at 4.
        const float side = direction[axis] < 0 ? 1.0f : -1.0f;
        exit = std::min(exit, (-side * extents[axis] - origin[axis]) / direction[axis]);
        if (const float entry = (side * extents[axis] - origin[axis]) / direction[axis]; entry > hit.distance) {
            hit = {entry, {}};
            hit.normal[axis] = side;
        }
    }
    // The box is entered once the last entry is passed, provided no exit came before it. A
    // negative entry means that the box lies behind.
    return hit.distance >= 0 && hit.distance <= exit ? std::optional{hit} : std::nullopt;
}

/// In multiples of `direction`; infinity for a miss.
float DistanceToSphere(float radius, Vec3 origin, Vec3 direction) {
    const float lengthSquared = glm::dot(direction, direction);
    // A vertical ray, once flattened, has no length left and cannot hit the side of an upright
    // core.
    if (lengthSquared < tiny)
        return infinity;
    const float toNearest = -glm::dot(origin, direction) / lengthSquared;
    const Vec3 nearest = origin + direction * toNearest;
    // With radius 5 and a ray that passes 3 from the center, 25 - 9 leaves 16, so a ray of unit
    // direction enters 4 before its nearest point.
    const float slack = radius * radius - glm::dot(nearest, nearest);
    if (slack < 0)
        return infinity;
    const float distance = toNearest - std::sqrt(slack / lengthSquared);
    return distance < 0 ? infinity : distance;
}

std::optional<ShapeHit> EnterRounded(const Shape& shape, Vec3 origin, Vec3 direction) {
    float distance = DistanceToSphere(shape.radius, Flat(origin), Flat(direction));
    // The side counts only along the core. Beyond its ends the ray can still hit one of the two
    // end spheres, and the nearer is taken.
    if (distance == infinity || std::abs(origin.y + direction.y * distance) > shape.extents.y)
        distance = std::min(DistanceToSphere(shape.radius, origin - shape.extents, direction),
                            DistanceToSphere(shape.radius, origin + shape.extents, direction));
    if (distance == infinity)
        return std::nullopt;
    const Vec3 point = origin + direction * distance;
    return ShapeHit{distance, Normalized(point - ClampToCore(shape, point))};
}

} // namespace

Bounds Shape::GetBounds() const {
    Vec3 reach{radius};
    if (isBox) {
        const glm::mat3 axes = glm::mat3_cast(rotation);
        // Adds up how far each turned half axis reaches. A cube of half width 1 turned by 45
        // degrees about y reaches 1.41 along x and z, and still 1 along y.
        reach = glm::abs(axes[0]) * extents.x + glm::abs(axes[1]) * extents.y + glm::abs(axes[2]) * extents.z;
    } else if (extents.y > 0) {
        reach += glm::abs(rotation * extents);
    }
    return {center - reach, center + reach};
}

float Shape::InnerRadius() const {
    return isBox ? std::min({extents.x, extents.y, extents.z}) : radius;
}

Vec3 Shape::NearestOnCore(Vec3 point) const {
    return center + rotation * ClampToCore(*this, ToLocal(*this, point));
}

bool Shape::Contains(Vec3 point) const {
    const Vec3 local = ToLocal(*this, point);
    const Vec3 outside = local - ClampToCore(*this, local);
    // A point exactly on the surface counts as inside.
    return glm::dot(outside, outside) <= radius * radius;
}

std::optional<Penetration> Penetrate(const Shape& first, const Shape& second) {
    if (!first.isBox)
        return PenetrateRounded(first, second);
    if (second.isBox)
        return PenetrateBoxes(first, second);
    // The rounded shape has to come first, so the two are swapped and the normal is turned round
    // to point from `second` to `first` again.
    std::optional<Penetration> result = PenetrateRounded(second, first);
    if (result)
        result->normal = -result->normal;
    return result;
}

std::optional<ShapeHit> Intersect(const Shape& shape, Vec3 origin, Vec3 direction, float maxDistance) {
    // Most rays pass well clear of the sphere around the shape.
    const Vec3 toCenter = shape.center - origin;
    // The nearest point on the ray's stretch, for a direction of length 1. With the center 10
    // ahead and a ray of 4, it is taken at 4, which leaves 6 between them.
    const Vec3 offRay = toCenter - direction * std::clamp(glm::dot(toCenter, direction), 0.0f, maxDistance);
    const float reach = glm::length(shape.extents) + shape.radius;
    if (glm::dot(offRay, offRay) > reach * reach + tiny || shape.Contains(origin))
        return std::nullopt;
    origin = ToLocal(shape, origin);
    direction = glm::conjugate(shape.rotation) * direction;
    // Turning the ray does not change lengths, so the distance found in the shape's space holds in
    // the world too.
    const auto hit = shape.isBox ? EnterBox(shape.extents, origin, direction) : EnterRounded(shape, origin, direction);
    if (!hit || hit->distance > maxDistance)
        return std::nullopt;
    return ShapeHit{hit->distance, shape.rotation * hit->normal};
}

} // namespace ironhold
