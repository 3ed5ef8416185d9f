#pragma once

#include "engine/physics/Collider.h"

namespace ironhold {

/// The solid, upright capsule of someone who walks, standing on its object's position whatever its rotation and scale.
/// Nothing pushes it: it moves by `Move`, or by placing its object.
class CharacterCollider : public Collider {
public:
    /// Anything lower is walked through, here and on the navigation mesh.
    static constexpr float stepHeight = 0.3f;

    explicit CharacterCollider(float radius = 0.35f, float height = 1.8f)
        : Collider({0, height / 2, 0}, Role::Character), radius(radius), height(height) {}

    float radius;
    float height;

    /// Moves the object over the ground, y = 0, sliding along walls and other characters and passing through rigid
    /// bodies. No distance is so long that it crosses a wall. While disabled, nothing is in the way.
    void Move(Vec3 displacement);

    Shape WorldShape() const override;
};

} // namespace ironhold
