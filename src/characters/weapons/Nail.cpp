/*
 * Runs a projectile from launch to its return to the pool of the `ProjectileBullet` that fired it.
 * A contact reports the hit there, then sends the nail back at once from a character or leaves it
 * stuck elsewhere. One timer at a time covers both flight and sticking.
 */
#include "characters/weapons/Nail.h"

#include "characters/weapons/ProjectileBullet.h"
#include "engine/physics/RigidBody.h"

namespace ironhold {
namespace {

constexpr Seconds longestFlight{2};
constexpr Seconds poolTime{4};

} // namespace

void BaseProjectile::OnCreate() {
    rbody = GetObject().Get<RigidBody>();
    capsuleCollider = GetObject().Get<CapsuleCollider>();
}

void BaseProjectile::SetProjectileBullet(ProjectileBullet& source) {
    projectileBullet = source;
}

void BaseProjectile::Launch(Vec3 position, Vec3 acceleration) {
    GetObject().SetLocal({position, LookRotation(acceleration)});
    GetObject().SetActive(true);
    // A reused body may still carry speed from its last flight.
    rbody->SetVelocity({});
    rbody->AddAcceleration(acceleration);
    ReturnToPoolAfter(longestFlight);
}

void BaseProjectile::HandleProjectileHit(Object& hit, Vec3 hitPos) const {
    projectileBullet->BulletCollisionCallback(hit, 1, hitPos);
    projectileBullet->PlayCollisionParticle(hitPos);
}

void BaseProjectile::ReturnToPool() {
    if (!projectileBullet)
        return;
    projectileBullet->ReturnToPool(*this);
    // Undoes what sticking changed, ready for the next launch.
    rbody->SetKinematic(false);
    capsuleCollider->SetEnabled(true);
    GetObject().SetParent(nullptr);
}

void BaseProjectile::ReturnToPoolAfter(Seconds delay) {
    // Without this, a nail that struck 1.5 seconds into its flight would vanish at 2 instead of
    // 5.5.
    StopAllRoutines();
    StartRoutine(DelayedPool(delay));
}

Routine BaseProjectile::DelayedPool(Seconds delay) {
    co_await delay;
    ReturnToPool();
}

void Nail::OnContactEnter(const Contact& contact) {
    // Sticking disables the collider, so a later contact of the same nail is dropped here.
    if (contact.isTrigger || !capsuleCollider->IsRunning() || !projectileBullet)
        return;
    Object& struck = contact.otherObject;
    const Vec3 point = contact.point;
    if (&struck != &projectileBullet->Shooter())
        HandleProjectileHit(struck, point);
    if (LayerMasks::IsLayerAllHumans(struck.Layer()))
        return ReturnToPool();

    rbody->SetKinematic(true);
    capsuleCollider->SetEnabled(false);
    // Points the nail at the contact; when both positions coincide there is no direction, and it
    // keeps its rotation.
    if (const Vec3 way = Normalized(point - GetObject().Position()); way != Vec3{})
        GetObject().SetRotation(LookRotation(way));
    GetObject().SetParent(&struck);
    ReturnToPoolAfter(poolTime);
}

} // namespace ironhold
