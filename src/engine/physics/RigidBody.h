#pragma once

#include "engine/physics/Collider.h"

namespace ironhold {

/// Lets its object fall, bounce and come to rest, shaped as the object's first solid collider. The ground, y = 0, and
/// solid colliders stop it; characters and other rigid bodies do not. At rest it sleeps until it is pushed or moved.
class RigidBody : public Component {
public:
    bool useGravity = true;
    /// For a projectile: it also strikes characters, though never one that it starts inside.
    bool continuous = false;
    bool freezeRotation = false;
    /// Roughly the share of speed that is lost each second.
    float damping = 0.05f;
    float angularDamping = 0.6f;
    float friction = 0.7f;
    /// The share of speed that a bounce keeps.
    float bounciness = 0.25f;

    /// A kinematic body stands still and goes where its object is put. Switching either way leaves it without speed.
    void SetKinematic(bool value);

    Vec3 Velocity() const { return velocity; }
    void SetVelocity(Vec3 value);
    /// Accelerates the body for one physics step, so its velocity changes by `acceleration * Time::physicsStep`.
    void AddAcceleration(Vec3 acceleration);

    bool IsSleeping() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class BodySolver;
    friend class PhysicsWorld;

    Vec3 velocity;
    Vec3 angularVelocity;
    Vec3 lastPosition; // Where the last step left it.
    int stepsAtRest = 0;
    bool kinematic = false;
};

} // namespace ironhold
