/*
 * Turns a 2D point into a few weighted clips and plays them as one. `MixAt` picks the two rings
 * around the point's length, takes two neighbouring clips of each by angle, and gathers them with
 * `Add`. `Apply` then writes the parts at one shared phase and lays a single set of steps, from
 * the averaged gait, on top.
 */
#include "engine/animation/BlendTree.h"

namespace ironhold {

void ClipMix::Add(const Clip& clip, float weight) {
    if (weight <= 0)
        return;
    // There is no bounds check: four parts fill the array, which is as many as `MixAt` adds.
    parts[count++] = {&clip, weight};
    seconds += clip.seconds * weight;
    if (clip.gait) {
        // Speeds are averaged apart from the vectors, which would shorten each other: two opposed
        // velocities of 2 average to 0.
        speed += glm::length(clip.gait->velocity) * weight;
        gait.velocity += clip.gait->velocity * weight;
        gait.contact += clip.gait->contact * weight;
        gait.lift += clip.gait->lift * weight;
        gait.roll += clip.gait->roll * weight;
    }
}

void ClipMix::Apply(const Skeleton& skeleton, float phase, float weight, ChannelMask mask, ChannelMask wanted,
                    const Pose& below, Pose& pose) const {
    for (const Part& part : std::span{parts.data(), count})
        part.clip->Apply(phase, weight * part.weight, mask & wanted, below, pose);
    // The steps move the legs whatever the layer's mask.
    if (gait.contact > 0)
        Gait{Velocity(), gait.contact, gait.lift, gait.roll}.AddSteps(skeleton, phase, seconds, weight, wanted, pose);
}

ClipMix BlendTree::MixAt(Vec2 point) const {
    ClipMix mix;
    // A point at (-1, 0) gives -0.25, which `fract` turns into 0.75, so place 6 in a ring of 8.
    const float turns = glm::fract(Atan2(point.x, point.y) / (2 * pi));
    const auto addRing = [&](const Ring& ring, float weight) {
        const float place = turns * static_cast<float>(ring.clips.size());
        const auto before = static_cast<std::size_t>(place);
        mix.Add(*ring.clips[before % ring.clips.size()], weight * (1 - glm::fract(place)));
        mix.Add(*ring.clips[(before + 1) % ring.clips.size()], weight * glm::fract(place));
    };

    const float radius = glm::length(point);
    std::size_t outer = 1;
    // Stops at the last ring, so the tree needs at least two.
    while (outer + 1 < rings.size() && rings[outer].radius < radius)
        ++outer;
    const Ring& inner = rings[outer - 1];
    const float outward = Clamp01((radius - inner.radius) / (rings[outer].radius - inner.radius));
    addRing(inner, 1 - outward);
    addRing(rings[outer], outward);
    return mix;
}

} // namespace ironhold
