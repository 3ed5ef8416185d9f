#include "characters/weapons/ProjectileBullet.h"

#include "characters/weapons/Nail.h"
#include "engine/render/Graphics.h"

#include <array>

namespace ironhold {
namespace {

/// About what a gun keeps out at its rate of fire: each is in the air for up to two seconds, or stuck for four.
constexpr std::size_t projectilesMadeAhead = 16;

} // namespace

void ProjectileBullet::OnCreate() {
    // A gun is made behind a loading screen or as its carrier comes in, so its projectiles are made then rather than on
    // its first shots in a fight. Only where there is a screen: a server keeps the memory.
    if (!Graphics::Device() || !bulletPrefab)
        return;
    std::array<BaseProjectile*, projectilesMadeAhead> made{};
    for (BaseProjectile*& each : made)
        each = &pooledBullets.Take(bulletPrefab, {});
    for (BaseProjectile* each : made)
        ReturnToPool(*each);
}

void ProjectileBullet::OnDestroy() {
    BaseBullet::OnDestroy();
    pooledBullets.DestroyAll();
}

void ProjectileBullet::Shoot(int, Vec3 targetPos) {
    // A muzzle that pokes into something would leave the projectile beyond it.
    const bool obstructed = FindObstruction().has_value();
    const Vec3 muzzle = GetObject().Position();
    const Vec3 dir = obstructed ? Normalized(muzzle - Breech()) : GetTargetDir(targetPos);
    GetBulletObject().Launch(obstructed ? Breech() : muzzle, dir * bulletAcceleration);
}

BaseProjectile& ProjectileBullet::GetBulletObject() {
    BaseProjectile& projectile = pooledBullets.Take(bulletPrefab, {});
    projectile.SetProjectileBullet(*this);
    projectile.GetObject().SetPartition(GetObject().GetPartition());
    return projectile;
}

void ProjectileBullet::ReturnToPool(BaseProjectile& projectile) {
    projectile.GetObject().SetActive(false);
    pooledBullets.Put(projectile);
}

} // namespace ironhold
