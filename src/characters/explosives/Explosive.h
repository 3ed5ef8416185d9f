#pragma once

#include "characters/items/Item.h"
#include "engine/base/Color.h"
#include "engine/scene/World.h"

#include <span>

namespace ironhold {

class AudioSource;
class Collider;
class ImpulseSource;
class PointLight;
class TrailRenderer;
struct AudioEvent;

/// A pickup until it is triggered. From then on every peer's copy keeps its own time, and the server's deals the
/// damage.
class Explosive : public Item {
public:
    /// Of its rim, its light and its trail while it is live.
    static constexpr Color warningColor = Color::Hex(0xFF3B2A);

    std::shared_ptr<const ExplosiveStats> explosiveStats;

    // Only one in the world has these.

    /// What is seen of the blast. It is made only where there is a screen.
    Template explosion;
    Ref<Object> model;
    Ref<ImpulseSource> impulseSource;
    Ref<PointLight> pointLight;
    Ref<TrailRenderer> throwTrail;
    Ref<AudioSource> audioSource;
    std::shared_ptr<const AudioEvent> explosionAudio;

    void OnCreate() override;
    ItemType GetItemType() const override { return explosiveStats->itemType; }
    std::string GetName() const override { return explosiveStats->explosiveName; }
    ExplosiveData GetExplosiveData() const {
        return {InstanceId(), explosiveStats->prefabName, explosiveStats->explosiveType};
    }

    /// Makes `count` of what `blast` shows ahead, shared by every bomb of the current app, so that a bomb going off in
    /// a fight finds one ready. For behind a loading screen.
    static void PrepareBlasts(const Template& blast, int count);

    /// Makes it live. `thrower` may be null.
    virtual void Trigger(Human* thrower);
    /// True once it has been triggered, and so can no longer be picked up.
    bool IsLive() const { return live; }

protected:
    virtual void Explode();
    /// The characters' colliders that a blast at `position` reaches, the nearest first, as many as `buffer` holds.
    virtual std::span<Collider*> GetNearby(Vec3 position, std::span<Collider*> buffer) const;
    std::span<Collider*> HumansWithin(Vec3 position, float radius, std::span<Collider*> buffer) const;
    void SetTriggered(Human* thrower);
    void StartTimer() { StartRoutine(ExplosionTimer()); }

private:
    Routine ExplosionTimer();
    void HandleDamage();
    void ShowLive(bool shown);
    /// From the pool of its kind, where it plays out and goes back by itself.
    void ShowBlast() const;
    /// Leaves nothing to see or bump into, while the object stays for the sound and the nails.
    void Vanish();

    bool live = false;
};

class Grenade : public Explosive {};

} // namespace ironhold
