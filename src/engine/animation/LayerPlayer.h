#pragma once

#include "engine/animation/AnimatorGraph.h"

namespace ironhold {

/// One layer of one animator: the state that it is in, and those that are still fading out.
class LayerPlayer {
public:
    /// The part of the current state that one `Advance` covered, in cycles.
    struct Progress {
        float from, to;
    };

    LayerPlayer(const AnimatorGraph::Layer& layer, std::span<const float> parameters);

    const AnimatorGraph::State& State() const { return *plays[0].state; }
    void Enter(int state, std::span<const float> parameters);
    Progress Advance(float seconds, std::span<const float> parameters);
    bool HasEnded() const { return plays[0].phase >= 1; }

    /// Of the current state alone, so that a character starts and stops at once.
    Vec3 Velocity() const { return plays[0].mix.Velocity() * plays[0].speed; }
    /// How much of the body this layer keeps from those above it.
    float SoloWeight() const;
    /// Blends this layer into the channels of `wanted` in `pose`; each channel comes out as if all had been blended.
    void Apply(const Skeleton& skeleton, float scale, ChannelMask wanted, Pose& pose) const;

    float weight = 1;

private:
    struct Play {
        const AnimatorGraph::State* state = nullptr;
        ClipMix mix;
        Vec2 blendPoint;
        float phase = 0;
        float speed = 1;
        float weight = 0;

        void AdvancePhase(float seconds);
    };

    std::span<const Play> Plays() const { return {plays.data(), count}; }
    void FadeIn(float seconds);

    const AnimatorGraph::Layer* layer;
    /// Newest first. Their weights add up to 1.
    std::array<Play, 4> plays;
    std::size_t count = 0;
    float fadeProgress = 0;
};

} // namespace ironhold
