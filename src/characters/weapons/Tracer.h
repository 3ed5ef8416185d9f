#pragma once

#include "engine/scene/Object.h"

namespace ironhold {

class BaseBullet;

/// The streak that shows where a shot went. Once it has faded it goes back to the gun that fired it.
class Tracer : public Component {
public:
    /// `fadeSeconds` is how long the trails on its object last.
    explicit Tracer(float fadeSeconds) : fadeSeconds(fadeSeconds) {}

    /// From the muzzle; with `hit`, the impact shows on arrival.
    void Launch(BaseBullet& source, Vec3 destination, bool hit);

    void OnFrame() override;

private:
    float fadeSeconds;
    Ref<BaseBullet> bullet;
    Vec3 from;
    Vec3 to;
    float age = 0;
    bool impactDue = false;
};

} // namespace ironhold
