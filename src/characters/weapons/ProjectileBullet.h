#pragma once

#include "characters/weapons/BaseBullet.h"

namespace ironhold {

class BaseProjectile;

/// Launches one real projectile for each shot, without spread. They all go when the gun does.
class ProjectileBullet : public BaseBullet {
public:
    /// With a `BaseProjectile` on its root.
    Template bulletPrefab;
    /// Applied for one physics step.
    float bulletAcceleration = 0;

    void Shoot(int count, Vec3 targetPos) override;
    void ReturnToPool(BaseProjectile& projectile);

    void OnDestroy() override;

private:
    BaseProjectile& GetBulletObject();

    SparePool<BaseProjectile> pooledBullets;
};

} // namespace ironhold
