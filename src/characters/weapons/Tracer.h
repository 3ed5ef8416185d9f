#pragma once

#include "characters/weapons/SparePool.h"
#include "engine/scene/Object.h"

namespace ironhold {

class BaseBullet;

/// The streak that shows where a shot went. Once it has faded it goes back to the gun that fired it.
class Tracer : public Component {
public:
    /// `fadeSeconds` is how long the trails on its object last.
    explicit Tracer(float fadeSeconds) : fadeSeconds(fadeSeconds) {}

    /// From the muzzle; with `hit`, the impact shows on arrival. It goes back to `sharedPool` when it has one, even
    /// once the gun is gone, and else to the gun.
    void Launch(BaseBullet& source, Vec3 destination, bool hit, SparePool<Tracer>* sharedPool = nullptr);

    void OnFrame() override;

private:
    float fadeSeconds;
    Ref<BaseBullet> bullet;
    SparePool<Tracer>* pool = nullptr;
    Vec3 from;
    Vec3 to;
    float age = 0;
    bool impactDue = false;
};

} // namespace ironhold
