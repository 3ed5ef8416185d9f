#pragma once

#include "engine/scene/Component.h"

#include "engine/base/Math.h"

#include <optional>
#include <vector>

namespace ironhold {

/// What one jolt is like.
struct ImpulseShape {
    /// How far a nearby camera is thrown at strength 1, in metres. The default suits a gunshot, and 0.5 a blast.
    float amplitude = 0.06f;
    float seconds = 0.25f;
    /// Along the ground: felt in full within `radius`, and not at all beyond `reach`.
    float radius = 16;
    float reach = 40;
};

/// The jolts that are shaking the current app's virtual cameras. They outlive their sources.
class ImpulseManager {
public:
    static void Add(Vec3 origin, const ImpulseShape& shape);
    /// How far they throw a camera at `position`, along its own axes; nothing when none reaches it.
    static std::optional<Vec3> ImpulseAt(Vec3 position);

private:
    struct Impulse {
        Vec3 origin;
        ImpulseShape shape;
        Vec3 direction;
        double startTime;
    };

    std::vector<Impulse> impulses;
};

/// Shakes the cameras near its object.
class ImpulseSource : public Component {
public:
    ImpulseShape shape;

    void GenerateImpulse(float strength = 1) const;
};

} // namespace ironhold
