#pragma once

#include "core/util/Poolable.h"
#include "engine/base/Math.h"

namespace ironhold {

class CapsuleCollider;
class ProjectileBullet;
class RigidBody;

/// Something that a gun launches. Its object has a rigid body and a capsule, and is inactive until it is launched.
class BaseProjectile : public Poolable {
public:
    void OnCreate() override;

    void SetProjectileBullet(ProjectileBullet& source);
    /// It comes back by itself when it hits nothing.
    void Launch(Vec3 position, Vec3 acceleration);
    void ReturnToPool() override;

protected:
    void HandleProjectileHit(Object& hit, Vec3 hitPos) const;
    /// In place of any earlier such order.
    void ReturnToPoolAfter(Seconds delay);

    Ref<RigidBody> rbody;
    Ref<CapsuleCollider> capsuleCollider;
    Ref<ProjectileBullet> projectileBullet;

private:
    Routine DelayedPool(Seconds delay);
};

/// Sticks for a while in the scenery that it strikes.
class Nail : public BaseProjectile {
public:
    void OnContactEnter(const Contact& contact) override;
};

} // namespace ironhold
