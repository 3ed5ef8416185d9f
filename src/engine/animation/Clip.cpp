/*
 * Samples keyed channels and blends them into a pose. `Smooth` runs once per track after its keys
 * are in, and gives each inner key a slope from its neighbours. `Sample` then finds the keys on
 * either side of a phase and follows either an ease or the curve through those slopes, and
 * `Clip::Apply` weighs the result into the pose.
 */
#include "engine/animation/Clip.h"

#include <algorithm>

namespace ironhold {
namespace {

// Divides by the time between the keys, so no two keys of a track may share a time.
Vec3 Rate(const Track::Key& from, const Track::Key& to) {
    return (to.value - from.value) / (to.at - from.at);
}

/// The harmonic mean of two rates, and flat where the value turns round.
Vec3 SlopeBetween(Vec3 before, Vec3 after) {
    // Rates of 1 and 3 give 1.5; rates of opposite sign, or a zero, leave the slope at 0.
    Vec3 slope{0};
    for (int axis = 0; axis < 3; ++axis)
        if (const float product = before[axis] * after[axis]; product > 0)
            slope[axis] = 2 * product / (before[axis] + after[axis]);
    return slope;
}

} // namespace

void Track::Smooth(bool loop) {
    if (keys.size() < 2)
        return;
    if (loop) {
        // Copies from the neighbouring cycles close the curve.
        Key last = keys.back();
        Key first = keys.front();
        // A last key at 0.8 is copied to -0.2, and a first key at 0 to 1, so every phase lies
        // between two keys.
        last.at -= 1;
        first.at += 1;
        keys.insert(keys.begin(), last);
        keys.push_back(first);
    }
    for (std::size_t i = 1; i + 1 < keys.size(); ++i)
        keys[i].slope = SlopeBetween(Rate(keys[i - 1], keys[i]), Rate(keys[i], keys[i + 1]));
    if (loop) {
        // The copies were made before the slopes were known, so they take them from their
        // originals now.
        keys.front().slope = keys[keys.size() - 2].slope;
        keys.back().slope = keys[1].slope;
    }
}

Vec3 Track::Sample(float phase) const {
    const auto to = std::find_if(keys.begin(), keys.end(), [phase](const Key& key) { return key.at > phase; });
    // Before the first key and after the last, the value holds still.
    if (to == keys.begin())
        return to->value;
    const Key& from = to[-1];
    if (to == keys.end())
        return from.value;

    const float span = to->at - from.at;
    const float t = (phase - from.at) / span;
    if (to->ease)
        return Lerp(from.value, to->value, Eased(*to->ease, t));
    // This is the slopes' share of a cubic Hermite curve. It is 0 at both keys, so the curve still
    // passes through them.
    const Vec3 bow = (from.slope * (1 - t) - to->slope * t) * (span * t * (1 - t));
    return Lerp(from.value, to->value, t * t * (3 - 2 * t)) + bow;
}

void Clip::Apply(float phase, float weight, ChannelMask mask, const Pose& below, Pose& pose) const {
    for (const Track& track : tracks)
        if (mask[track.channel])
            pose[track.channel] += (track.Sample(phase) - (additive ? Vec3{0} : below[track.channel])) * weight;
}

} // namespace ironhold
