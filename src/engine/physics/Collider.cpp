/*
 * Keeps the PhysicsWorld informed of a collider's changes and works out its shape in world space.
 * Enabling lists the collider there and disabling removes it; the other notices pass on changes in
 * between. Shapes are computed afresh from the object's transform at each call.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

namespace ironhold {
namespace {

// Round shapes cannot stretch unevenly, so the largest axis counts: a scale of (1, -3, 2) gives 3.
float LargestScale(const Transform& transform) {
    const Vec3 scale = glm::abs(transform.scale);
    return std::max({scale.x, scale.y, scale.z});
}

} // namespace

void Collider::OnEnable() {
    PhysicsWorld::Get().Add(*this);
}

void Collider::OnDisable() {
    PhysicsWorld::Get().Remove(*this);
}

void Collider::OnPartitionChanged() {
    PhysicsWorld::Get().Repartition(*this);
}

void Collider::OnLayerChanged() {
    PhysicsWorld::Get().Relayer(*this);
}

void Collider::OnContactListenerAdded() {
    PhysicsWorld::Get().Relisten(*this);
}

void Collider::SetReportsContacts(bool value) {
    reportsContacts = value;
    // The flag is kept in any case, but only a running collider is listed in the world.
    if (IsRunning())
        PhysicsWorld::Get().Relisten(*this);
}

Shape BoxCollider::WorldShape() const {
    const Transform world = GetObject().WorldTransform();
    return {world.Apply(center), world.rotation, glm::abs(size * world.scale) * 0.5f, 0, true};
}

Shape SphereCollider::WorldShape() const {
    const Transform world = GetObject().WorldTransform();
    return Shape::Sphere(world.Apply(center), radius * LargestScale(world));
}

Shape CapsuleCollider::WorldShape() const {
    const Transform world = GetObject().WorldTransform();
    const float scale = LargestScale(world);
    // Half the straight part; a height below two radii leaves a sphere. Radius 0.5 and height 2 at
    // scale 2 give 1 here and a radius of 1, so 4 from tip to tip.
    const Vec3 extents{0, std::max(height / 2 - radius, 0.0f) * scale, 0};
    return {world.Apply(center), world.rotation * Quat{Axis::up, axis}, extents, radius * scale};
}

} // namespace ironhold
