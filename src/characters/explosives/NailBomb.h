#pragma once

#include "characters/explosives/Explosive.h"

namespace ironhold {

/// Throws nails in a level ring. They are particles, and hurt whom they hit on the server.
class ProjectileExplosion : public Component {
public:
    Ref<ParticleSystem> projectileParticles;

    void OnCreate() override;
    /// Each nail flies as far as `radius`. `thrower` may be null.
    void Explode(int count, int nailDamage, float radius, Human* thrower);

private:
    void OnParticleCollision(Object& other, std::span<const Vec3> points);

    int damage = 0;
    Ref<Human> owner;
};

/// A small blast, and nails that reach as far as its stats' radius.
class NailBomb : public Explosive {
public:
    static constexpr int projectileCount = 42;

    Ref<ProjectileExplosion> projectiles;

protected:
    void Explode() override;
    std::span<Collider*> GetNearby(Vec3 position, std::span<Collider*> buffer) const override;
};

} // namespace ironhold
