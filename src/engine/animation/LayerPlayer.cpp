/*
 * Plays one layer's states and cross-fades between them. `Enter` puts a new state in front with no
 * weight, and each `Advance` updates its parameters, shifts weight to it and moves all the phases
 * on. `Apply` then mixes every play into the pose by its weight. The weights add up to 1
 * throughout, which the other methods rely on.
 */
#include "engine/animation/LayerPlayer.h"

#include <algorithm>

namespace ironhold {
namespace {

Vec2 PointOf(const BlendTree& tree, std::span<const float> parameters) {
    return {parameters[tree.x], parameters[tree.y]};
}

} // namespace

LayerPlayer::LayerPlayer(const AnimatorGraph::Layer& layer, std::span<const float> parameters) : layer(&layer) {
    Enter(0, parameters);
    // An endless step completes the fade, so the first state starts with the whole weight.
    FadeIn(infinity);
}

void LayerPlayer::Enter(int state, std::span<const float> parameters) {
    // With no room left, the oldest hands its weight to the next.
    if (count == plays.size()) {
        --count;
        // The dropped play's weight moves to its neighbour, which keeps the sum at 1.
        plays[count - 1].weight += plays[count].weight;
    }
    // Source and target overlap, so the copy has to run from the back.
    std::copy_backward(plays.begin(), plays.begin() + count, plays.begin() + count + 1);
    ++count;
    fadeProgress = 0;

    Play& play = plays[0] = {&layer->states[state]};
    if (const auto& tree = play.state->blend) {
        play.blendPoint = PointOf(*tree, parameters);
        play.mix = tree->MixAt(play.blendPoint);
    } else if (play.state->clip) {
        play.mix.Add(*play.state->clip, 1);
    }
}

LayerPlayer::Progress LayerPlayer::Advance(float seconds, std::span<const float> parameters) {
    Play& play = plays[0];
    // A negative parameter counts as 0, so clips do not run backwards. States that are fading out
    // keep their last speed and mix.
    if (play.state->speed != AnimatorGraph::none)
        play.speed = std::max(parameters[play.state->speed], 0.0f);
    if (const auto& tree = play.state->blend) {
        // An exponential approach doesn't depend on the frame rate: with a smoothing of 0.2, a
        // step of 0.2 seconds covers 63% of the way, whether taken whole or in parts.
        const float follow = tree->smoothing > 0 ? 1 - std::exp(-seconds / tree->smoothing) : 1;
        play.blendPoint = Lerp(play.blendPoint, PointOf(*tree, parameters), follow);
        play.mix = tree->MixAt(play.blendPoint);
    }
    if (count > 1)
        FadeIn(seconds);

    const float from = play.phase;
    for (Play& each : std::span{plays.data(), count})
        each.AdvancePhase(seconds);
    // Taken before the phases wrap, so a loop may report 0.9 to 1.1, and its passing of the end
    // stays visible.
    const Progress progress{from, play.phase};
    for (Play& each : std::span{plays.data(), count})
        if (each.mix.Loops())
            each.phase = glm::fract(each.phase);
    return progress;
}

void LayerPlayer::Play::AdvancePhase(float seconds) {
    // A state without clips has no length, so it counts as ended at once.
    phase = mix.Seconds() > 0 ? phase + seconds * speed / mix.Seconds() : 1;
    if (!mix.Loops())
        phase = std::min(phase, 1.0f);
}

void LayerPlayer::FadeIn(float seconds) {
    Play& play = plays[0];
    fadeProgress = play.state->fade > 0 ? fadeProgress + seconds / play.state->fade : 1;
    const float newWeight = glm::smoothstep(0.0f, 1.0f, fadeProgress);
    // Dropping the old plays here also keeps the loop below from running once the new weight is 1.
    if (newWeight >= 1)
        count = 1;
    // The old weights add up to 1 - `play.weight`, and this scales them to 1 - `newWeight`. When
    // the new state goes from 0.2 to 0.5, the factor is 0.625, and old weights of 0.6 and 0.2
    // become 0.375 and 0.125.
    for (std::size_t i = 1; i < count; ++i)
        plays[i].weight *= (1 - newWeight) / (1 - play.weight);
    play.weight = newWeight;
}

float LayerPlayer::SoloWeight() const {
    float solo = 0;
    for (const Play& play : Plays())
        solo += play.state->solo ? play.weight : 0;
    return solo * weight;
}

void LayerPlayer::Apply(const Skeleton& skeleton, float scale, ChannelMask wanted, Pose& pose) const {
    if (weight * scale <= 0)
        return;
    // Each play measures its change from this copy. Read from `pose` itself, the later plays would
    // see the earlier ones' changes, and the result would depend on their order.
    const Pose below = pose;
    for (const Play& play : Plays())
        play.mix.Apply(skeleton, play.phase, play.weight * weight * scale, layer->mask, wanted, below, pose);
}

} // namespace ironhold
