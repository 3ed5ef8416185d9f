/*
 * Launches pooled projectiles from the muzzle towards the target, or from the breech when
 * something obstructs the barrel.
 */
#include "characters/weapons/ProjectileBullet.h"

#include "characters/weapons/Nail.h"

namespace ironhold {

void ProjectileBullet::OnDestroy() {
    BaseBullet::OnDestroy();
    pooledBullets.DestroyAll();
}

void ProjectileBullet::Shoot(int, Vec3 targetPos) {
    // A muzzle that pokes into something would leave the projectile beyond it.
    const bool obstructed = FindObstruction().has_value();
    const Vec3 muzzle = GetObject().Position();
    // When obstructed, the shot follows the barrel from breech to muzzle, so it meets the obstacle
    // and ignores the target.
    const Vec3 dir = obstructed ? Normalized(muzzle - Breech()) : GetTargetDir(targetPos);
    GetBulletObject().Launch(obstructed ? Breech() : muzzle, dir * bulletAcceleration);
}

BaseProjectile& ProjectileBullet::GetBulletObject() {
    BaseProjectile& projectile = pooledBullets.Take(bulletPrefab, {});
    // The pool returns projectiles as they were left, so source and partition are set on each
    // shot.
    projectile.SetProjectileBullet(*this);
    projectile.GetObject().SetPartition(GetObject().GetPartition());
    return projectile;
}

void ProjectileBullet::ReturnToPool(BaseProjectile& projectile) {
    projectile.GetObject().SetActive(false);
    pooledBullets.Put(projectile);
}

} // namespace ironhold
