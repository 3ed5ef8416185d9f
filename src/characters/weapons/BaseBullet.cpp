/*
 * Decides at the moment of firing what each pellet hits, and shows it afterwards. Shoot turns a
 * target into directions, each is traced with rays, a hit goes out through
 * BulletCollisionCallback, and a tracer is then launched to the end point. The effects come from
 * the pool shared for their prefab, or from the gun's own if there is none. Without a graphics
 * device no effect is made, while hits are still reported.
 */
#include "characters/weapons/BaseBullet.h"

#include "engine/base/Random.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/Graphics.h"

namespace ironhold {
namespace {

/// How much of the barrel's direction is added to a shot's.
constexpr float barrelLean = 0.5f;
constexpr float range = 60;
constexpr float missedTrailLength = 30;
/// Enough to be inside a collider, where a ray no longer sees it.
constexpr float skinDepth = 0.02f;
/// An impact shows this far short of what was hit, which would otherwise hide half of it.
constexpr float impactClearance = 0.35f;
constexpr Seconds collisionParticleTime{5};

} // namespace

SparePool<Tracer>& BaseBullet::Tracers() {
    SparePool<Tracer>* shared = SharedPools<Tracer>::For(bulletTrailPrefab);
    return shared ? *shared : tracers;
}

SparePool<ParticleSystem>& BaseBullet::Impacts() {
    SparePool<ParticleSystem>* shared = SharedPools<ParticleSystem>::For(bulletCollisionParticlesPrefab);
    return shared ? *shared : pooledCollisionParticleSystem;
}

void BaseBullet::ReturnTracer(Tracer& tracer) {
    Tracers().Put(tracer);
}

void BaseBullet::PrepareEffects(const Template& tracer, const Template& impact, int tracerCount, int impactCount) {
    if (!Graphics::Device())
        return;
    SharedPools<Tracer>::Fill(tracer, tracerCount);
    if (SparePool<Tracer>* pool = SharedPools<Tracer>::For(tracer))
        pool->ForEachIdle([](Tracer& each) { each.GetObject().SetActive(false); });
    SharedPools<ParticleSystem>::Fill(impact, impactCount);
}

// Only the gun's own pools go with it. The shared ones serve other guns.
void BaseBullet::OnDestroy() {
    tracers.DestroyAll();
    pooledCollisionParticleSystem.DestroyAll();
}

void BaseBullet::Shoot(int count, Vec3 targetPos) {
    const Vec3 dir = GetTargetDir(targetPos);
    // Drawn once per call, so all pellets of a shot share it.
    const float yaw = bulletSpreadCurve(Random::Range(-bulletSpread, bulletSpread));
    // A single bullet takes the whole yaw. In the loop below, pellet 0 is multiplied by zero and
    // would always fly straight.
    if (count == 1)
        return ShootInDirection(AngleAxis(yaw, Axis::up) * dir);
    // Fans the pellets out to alternate sides. With a yaw of 2 degrees, five pellets go at 0, 2,
    // -4, 6 and -8.
    for (int pellet = 0; pellet < count; ++pellet)
        ShootInDirection(AngleAxis(yaw * static_cast<float>(pellet % 2 == 1 ? pellet : -pellet), Axis::up) * dir);
}

Vec3 BaseBullet::GetTargetDir(Vec3 targetPos) const {
    return targetPos == Vec3{0} ? GetObject().Forward() : Normalized(targetPos - GetObject().Position());
}

Vec3 BaseBullet::Breech() const {
    return Flat(Shooter().Position()) + Axis::up * GetObject().Position().y;
}

std::optional<RayHit> BaseBullet::FindObstruction() const {
    const auto hit = Physics::Linecast(Breech(), GetObject().Position(), Filter());
    return hit && hit->object != &Shooter() ? hit : std::nullopt;
}

void BaseBullet::ShootInDirection(Vec3 dir) {
    // Not of unit length: a shot straight along the barrel gives 1 + 0.5 = 1.5, and a miss then
    // draws its trail to 30 * 1.5 = 45 from the muzzle.
    const Vec3 direction = dir + GetObject().Forward() * barrelLean;
    const std::optional<RayHit> hit = Trace(direction);
    if (hit)
        OnBulletCollision(*hit);
    CreateBulletTrail(hit ? hit->point : GetObject().Position() + direction * missedTrailLength, hit.has_value());
}

std::optional<RayHit> BaseBullet::Trace(Vec3 direction) const {
    // Comes before any ray from the muzzle, and wins whatever the direction.
    if (const auto obstruction = FindObstruction())
        return obstruction;
    auto hit = Physics::Raycast(GetObject().Position(), direction, range, Filter());
    // A shot at someone behind carries on through the shooter.
    if (hit && hit->object == &Shooter())
        hit = Physics::Raycast(hit->point - hit->normal * skinDepth, direction, range - hit->distance, Filter());
    // Meeting the shooter again, on the second ray, counts as a miss.
    return hit && hit->object != &Shooter() ? hit : std::nullopt;
}

void BaseBullet::CreateBulletTrail(Vec3 to, bool hit) {
    if (Graphics::Device())
        Tracers().Take(bulletTrailPrefab, {}).Launch(*this, to, hit, SharedPools<Tracer>::For(bulletTrailPrefab));
}

void BaseBullet::PlayCollisionParticle(Vec3 pos) {
    if (!Graphics::Device())
        return;
    SparePool<ParticleSystem>& pool = Impacts();
    ParticleSystem& effect = pool.Take(bulletCollisionParticlesPrefab, {});
    // Moved from the hit toward the shooter's middle, the side from which the shot came.
    effect.GetObject().SetPosition(pos + Normalized(Breech() - pos) * impactClearance);
    effect.Play();
    pool.Put(effect, collisionParticleTime);
}

} // namespace ironhold
