#pragma once

#include "characters/weapons/SparePool.h"
#include "characters/weapons/Tracer.h"
#include "core/util/LayerMasks.h"
#include "engine/physics/Physics.h"

namespace ironhold {

class ParticleSystem;

/// What stops a shot: everything solid, but for what lies on the ground to be picked up or executed.
constexpr LayerMask shotLayers = ~(LayerMasks::items | LayerMasks::executable);

/// Traces a gun's shots from the muzzle, on which it sits. They land at once, and a tracer follows.
class BaseBullet : public Component {
public:
    /// Told the object that was hit, by how many bullets, and where. Unset on copies that do not drive the shooter.
    Callback<Object&, int, Vec3> BulletCollisionCallback;
    /// Each shot draws a value up to this far either side of zero.
    float bulletSpread = 0;
    /// Turns that value into degrees of yaw.
    float (*bulletSpreadCurve)(float) = [](float draw) { return draw; };
    LayerMask bulletLayerMask = shotLayers;
    /// With a `Tracer` and a `ParticleSystem` on their roots. They are made only where there is a screen.
    Template bulletTrailPrefab;
    Template bulletCollisionParticlesPrefab;

    /// `count` pellets toward `targetPos`, or straight ahead when that is zero.
    virtual void Shoot(int count, Vec3 targetPos);
    void PlayCollisionParticle(Vec3 pos);
    void ReturnTracer(Tracer& tracer);
    /// Makes tracers and impacts ahead, for every gun of the current app that has the game's own, so that a shot in a
    /// fight finds them ready. For behind a loading screen.
    static void PrepareEffects(const Template& tracer, const Template& impact, int tracerCount, int impactCount);
    /// The character that carries the gun.
    Object& Shooter() const { return GetObject().Root(); }

    void OnDestroy() override;

protected:
    Vec3 GetTargetDir(Vec3 targetPos) const;
    /// The middle of the shooter, at the muzzle's height.
    Vec3 Breech() const;
    /// What the barrel pokes into or through, which a ray from the muzzle would miss.
    std::optional<RayHit> FindObstruction() const;

private:
    void ShootInDirection(Vec3 dir);
    void OnBulletCollision(const RayHit& hit) { BulletCollisionCallback(*hit.object, 1, hit.point); }
    std::optional<RayHit> Trace(Vec3 direction) const;
    QueryFilter Filter() const { return {GetObject().GetPartition(), bulletLayerMask, Triggers::Ignore}; }
    void CreateBulletTrail(Vec3 to, bool hit);
    /// The pools that all guns share for the game's own effects, and this gun's own for others.
    SparePool<Tracer>& Tracers();
    SparePool<ParticleSystem>& Impacts();

    SparePool<Tracer> tracers;
    SparePool<ParticleSystem> pooledCollisionParticleSystem;
};

} // namespace ironhold
