/*
 * Moves a streak in a straight line from muzzle to destination, then hands it back for reuse.
 * Launch resets what an earlier flight left behind, and OnFrame derives flight, impact, fading and
 * return from the age alone.
 */
#include "characters/weapons/Tracer.h"

#include "characters/weapons/BaseBullet.h"
#include "engine/base/Time.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/scene/SceneLoader.h"

namespace ironhold {
namespace {

constexpr float secondsPerMetre = 0.01f;
constexpr float wideningPerSecond = 0.5f;

} // namespace

void Tracer::Launch(BaseBullet& source, Vec3 destination, bool hit, SparePool<Tracer>* sharedPool) {
    bullet = source;
    pool = sharedPool;
    from = source.GetObject().Position();
    to = destination;
    age = 0;
    impactDue = hit;

    GetObject().SetLocal({from});
    GetObject().SetActive(true);
    GetObject().ForEach<TrailRenderer>([](TrailRenderer& trail) {
        // Comes after the move, or the trail would stretch from where the last flight ended.
        trail.Clear();
        trail.GetMaterial().SetFloat("_StartTime", SceneLoader::TimeSinceLoad());
    });
}

void Tracer::OnFrame() {
    if (!bullet) {
        if (pool) {
            GetObject().SetActive(false);
            std::exchange(pool, nullptr)->Put(*this);
        }
        return;
    }
    age += Time::Delta();
    const float flightSeconds = glm::distance(from, to) * secondsPerMetre;
    const bool arrived = age >= flightSeconds;
    // At 0.01 s per metre, 50 m take 0.5 s. A flight of no length has arrived at once, so the
    // division never meets a zero.
    GetObject().SetLocalPosition(arrived ? to : Lerp(from, to, age / flightSeconds));
    GetObject().SetLocalScale({1 + age * wideningPerSecond, 1, 1});

    if (arrived && std::exchange(impactDue, false))
        bullet->PlayCollisionParticle(to);
    if (age > flightSeconds + fadeSeconds) {
        GetObject().SetActive(false);
        if (pool)
            std::exchange(pool, nullptr)->Put(*this);
        else
            bullet->ReturnTracer(*this);
    }
}

} // namespace ironhold
