/*
 * Holds a body's speed and rest count and lists it with the PhysicsWorld while enabled; the step
 * itself happens there.
 */
#include "engine/physics/RigidBody.h"

#include "engine/base/Time.h"
#include "engine/physics/PhysicsWorld.h"

namespace ironhold {
namespace {

constexpr int stepsBeforeSleep = 15;

} // namespace

void RigidBody::SetKinematic(bool value) {
    // Setting the same value again must not stop a moving body.
    if (std::exchange(kinematic, value) == value)
        return;
    velocity = angularVelocity = {};
    stepsAtRest = 0;
}

void RigidBody::SetVelocity(Vec3 value) {
    velocity = kinematic ? Vec3{} : value;
    // Starting the count again is what wakes a sleeping body, even for an unchanged velocity.
    stepsAtRest = 0;
}

void RigidBody::AddAcceleration(Vec3 acceleration) {
    SetVelocity(velocity + acceleration * Time::physicsStep);
}

bool RigidBody::IsSleeping() const {
    return stepsAtRest >= stepsBeforeSleep;
}

void RigidBody::OnEnable() {
    stepsAtRest = 0;
    PhysicsWorld::Get().Add(*this);
}

void RigidBody::OnDisable() {
    PhysicsWorld::Get().Remove(*this);
}

} // namespace ironhold
