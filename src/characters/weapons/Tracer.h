#pragma once

#include "engine/scene/Object.h"

namespace ironhold {

class BaseBullet;
class TrailRenderer;

/// The streak that shows where a shot went. Once it has faded it goes back to the gun that fired it.
class Tracer : public Component {
public:
    explicit Tracer(TrailRenderer& trail);

    /// From the muzzle; with `hit`, the impact shows on arrival.
    void Launch(BaseBullet& source, Vec3 destination, bool hit);

    void OnFrame() override;

private:
    Ref<TrailRenderer> trail;
    Ref<BaseBullet> bullet;
    Vec3 from;
    Vec3 to;
    float age = 0;
    bool impactDue = false;
};

} // namespace ironhold
