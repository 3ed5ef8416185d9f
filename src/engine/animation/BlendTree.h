#pragma once

#include "engine/animation/Clip.h"

#include <span>

namespace ironhold {

/// Clips that play in step, with weights that add up to 1. It may be empty.
class ClipMix {
public:
    void Add(const Clip& clip, float weight);

    /// The length of one cycle.
    float Seconds() const { return seconds; }
    bool Loops() const { return count > 0 && parts[0].clip->loop; }
    /// The speed of the clips on average, in their average direction.
    Vec3 Velocity() const { return Normalized(gait.velocity) * speed; }

    /// As `Clip::Apply`, with the gait's steps, in the channels of `wanted` alone.
    void Apply(const Skeleton& skeleton, float phase, float weight, ChannelMask mask, ChannelMask wanted,
               const Pose& below, Pose& pose) const;

private:
    struct Part {
        const Clip* clip;
        float weight;
    };

    std::array<Part, 4> parts{};
    std::size_t count = 0;
    float seconds = 0;
    float speed = 0;
    Gait gait;
};

/// Mixes clips by a direction and its length.
struct BlendTree {
    struct Ring {
        float radius;
        /// Evenly spaced, clockwise from straight ahead.
        std::vector<const Clip*> clips;
    };

    /// At most two clips of each of two rings. Beyond the last ring nothing changes.
    ClipMix MixAt(Vec2 point) const;

    /// The parameters that give the point.
    int x, y;
    /// About how many seconds the point takes to follow them.
    float smoothing;
    /// Growing, from a radius of 0.
    std::vector<Ring> rings;
};

} // namespace ironhold
