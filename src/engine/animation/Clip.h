#pragma once

#include "engine/animation/Gait.h"
#include "engine/base/Ease.h"

namespace ironhold {

/// One channel's keys, in order of time.
struct Track {
    struct Key {
        /// From 0 to 1.
        float at;
        Vec3 value;
        /// How the value gets here. Without one it follows a smooth curve through its neighbours.
        std::optional<Ease> ease;
        Vec3 slope;
    };

    /// Works out the curve, once all the keys are in. It never overshoots a key.
    void Smooth(bool loop);
    Vec3 Sample(float phase) const;

    int channel;
    std::vector<Key> keys;
};

/// Key poses in time. The channels that it leaves out show the layers below.
struct Clip {
    /// Moves `pose` by `weight` of the way from `below` to this clip, or adds that much of an additive one.
    void Apply(float phase, float weight, ChannelMask mask, const Pose& below, Pose& pose) const;

    std::string name;
    float seconds = 1;
    bool loop = false;
    bool additive = false;
    std::optional<Gait> gait;
    std::vector<Track> tracks;
};

} // namespace ironhold
