#pragma once

#include "engine/animation/Skeleton.h"

namespace ironhold {

/// A way of walking. Root motion and footsteps both come from it, so a planted foot cannot slide, even in a blend.
struct Gait {
    /// In the character's space, in metres a second.
    Vec3 velocity;
    /// The part of a cycle that each foot spends on the ground.
    float contact = 0;
    /// How high a swinging foot rises, in metres.
    float lift = 0;
    /// How far the heel comes up as a foot leaves the ground, in degrees.
    float roll = 0;

    /// Moves the legs' targets in `pose` by `weight` of their steps, at `phase` of a cycle that lasts `seconds`, in the
    /// channels of `wanted`.
    void AddSteps(const Skeleton& skeleton, float phase, float seconds, float weight, ChannelMask wanted,
                  Pose& pose) const;

    void ReadJson(const JsonReader& json);
};

} // namespace ironhold
