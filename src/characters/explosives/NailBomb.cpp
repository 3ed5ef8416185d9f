/*
 * Throws a ring of nail particles and turns their collisions into bullet damage on the server.
 * NailBomb::Explode starts the nails and then runs the common explosion, whose own blast is kept
 * small by GetNearby.
 */
#include "characters/explosives/NailBomb.h"

#include "characters/human/Human.h"
#include "core/util/LayerMasks.h"
#include "engine/effects/ParticleSystem.h"

namespace ironhold {
namespace {

constexpr float blastRadius = 1.5f;
/// Nails that skimmed the ground would pass between people's ankles.
constexpr float nailLift = 0.7f;

} // namespace

void ProjectileExplosion::OnCreate() {
    projectileParticles->onCollision.Subscribe(this, &ProjectileExplosion::OnParticleCollision);
}

void ProjectileExplosion::Explode(int count, int nailDamage, float radius, Human* thrower) {
    // Kept for OnParticleCollision, which runs later, while the nails fly.
    owner = thrower;
    damage = nailDamage;
    // However the bomb has rolled.
    GetObject().SetRotation({});
    // Lifetime sets the reach: at a speed of 12, a radius of 6 gives each nail half a second.
    projectileParticles->Emit(count, {.position = GetObject().Position() + Axis::up * nailLift,
                                      .lifetime = radius / projectileParticles->StartSpeed()});
}

void ProjectileExplosion::OnParticleCollision(Object& other, std::span<const Vec3> points) {
    Human* victim = LayerMasks::IsLayerAllHumans(other.Layer()) ? other.Get<Human>() : nullptr;
    if (!victim || !victim->IsServer())
        return;
    // One call can report several nails: three points at 5 damage each take 15.
    victim->CmdTakeDamage(static_cast<int>(points.size()) * damage, points.front(), DamageType::Bullet,
                          owner ? owner->Identity() : nullptr);
    if (owner)
        owner->CmdGaveDamage(damage);
}

void NailBomb::Explode() {
    projectiles->Explode(projectileCount, explosiveStats->baseDamage, explosiveStats->explosionRadius, owner.Get());
    Explosive::Explode();
}

std::span<Collider*> NailBomb::GetNearby(Vec3 position, std::span<Collider*> buffer) const {
    return HumansWithin(position, blastRadius, buffer);
}

} // namespace ironhold
