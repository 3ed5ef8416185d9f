/*
 * Solves bones on demand from a pose of channels. `Bone` returns a stored transform or works it
 * out: `Follow` places a bone by its parent, and `Reach` places the three bones of a limb together
 * so that its tip meets a target. Both ask `Bone` for what they depend on, so a request solves
 * just the ancestors and anchors that it needs. `solved` marks what is stored, and has to be
 * cleared before a changed pose shows in bones already solved.
 */
#include "engine/animation/PoseSolver.h"

#include <algorithm>

namespace ironhold {
namespace {

/// Keeps a limb from folding flat, where its joint has no direction.
constexpr float shortestReach = 0.02f;

/// The rotation that takes one bone direction, and the hinge across it, to another.
Quat Align(Vec3 restDirection, Vec3 restHinge, Vec3 direction, Vec3 hinge) {
    // Undoes the rest frame, then applies the new one. The conjugate is the inverse because the
    // rotations have unit length.
    return LookRotation(direction, hinge) * glm::conjugate(LookRotation(restDirection, restHinge));
}

} // namespace

PoseSolver::PoseSolver(const Skeleton& skeleton)
    : skeleton(skeleton), pose(skeleton.restPose), bones(skeleton.bones.size()), channelsOf(skeleton.bones.size()) {
    std::bitset<Skeleton::maxBones> found;
    for (std::size_t i = 0; i < skeleton.bones.size(); ++i)
        FindChannels(static_cast<int>(i), found);
}

// Has to list every channel that `Follow` and `Reach` read, so a change in either belongs here
// too. The recursion ends because a parent, and a limb's anchor, come earlier in the bone list
// than the bone or the limb's upper bone.
ChannelMask PoseSolver::FindChannels(int index, std::bitset<Skeleton::maxBones>& found) {
    if (found[index])
        return channelsOf[index];
    // What `Follow` reads of a bone, and what `Reach` reads of its limb.
    const auto follows = [&](int bone) {
        ChannelMask channels;
        for (const auto [channel, share] : skeleton.bones[bone].drives)
            channels.set(static_cast<std::size_t>(channel));
        if (const int parent = skeleton.bones[bone].parent; parent != Skeleton::none)
            channels |= FindChannels(parent, found);
        return channels;
    };
    ChannelMask channels;
    if (const int limb = skeleton.bones[index].limb; limb != Skeleton::none) {
        const Skeleton::Limb& reached = skeleton.limbs[limb];
        // All three bones of a limb get the same channels, since `Reach` solves them as one. Its
        // upper bone still hangs from its parent, hence `follows`.
        channels = follows(reached.upper) | FindChannels(reached.anchor, found);
        for (const int channel : {reached.targetChannel, reached.turnChannel, reached.bendChannel})
            channels.set(static_cast<std::size_t>(channel));
    } else {
        channels = follows(index);
    }
    found.set(static_cast<std::size_t>(index));
    return channelsOf[index] = channels;
}

// Leaves `solved` alone, so bones that are already solved don't see the new values.
void PoseSolver::SetChannels(const Pose& value, ChannelMask channels) {
    for (std::size_t channel = 0; channel < pose.size(); ++channel)
        if (channels[channel])
            pose[channel] = value[channel];
}

const Transform& PoseSolver::Bone(int index) {
    if (!solved[index]) {
        // `Reach` stores this bone along with the other two of its limb.
        if (const int limb = skeleton.bones[index].limb; limb != Skeleton::none)
            Reach(skeleton.limbs[limb]);
        else
            Store(index, Follow(index));
    }
    return bones[index];
}

Transform PoseSolver::Follow(int index) {
    const Skeleton::Bone& bone = skeleton.bones[index];
    Transform local{bone.position};
    Vec3 turn{0};
    // Shares of several channels add up; turns are summed as Euler angles before they become one
    // rotation.
    for (const auto [channel, share] : bone.drives)
        (skeleton.channels[channel].isTurn ? turn : local.position) += pose[channel] * share;
    if (turn != Vec3{0})
        local.rotation = FromEuler(turn);
    if (bone.parent == Skeleton::none)
        return local;
    // Rest positions are in the character's space. A bone at a height of 1.4 under a parent at 1.0
    // is 0.4 above it.
    local.position -= skeleton.bones[bone.parent].position;
    return Bone(bone.parent) * local;
}

void PoseSolver::Reach(const Skeleton::Limb& limb) {
    const Vec3 restUpper = skeleton.bones[limb.lower].position - skeleton.bones[limb.upper].position;
    const Vec3 restLower = skeleton.bones[limb.end].position - skeleton.bones[limb.lower].position;
    const float upperLength = glm::length(restUpper);
    const float lowerLength = glm::length(restLower);

    // The end's rotation comes from its channel alone, so a foot keeps its angle however the limb
    // bends.
    const Quat endRotation = FromEuler(pose[limb.turnChannel]) * limb.neutral;
    // `Follow` and not `Bone`, which would call `Reach` for this limb again without end.
    const Vec3 start = Follow(limb.upper).position;
    // The target is an offset from the anchor's position along the character's axes. Taking off
    // the turned tip leaves where the end bone must be.
    const Vec3 span = Bone(limb.anchor).position + pose[limb.targetChannel] - endRotation * limb.tip - start;
    const Vec3 direction = Normalized(span);
    // Bones of 0.4 and 0.3 can reach from 0.12 to 0.7. For a target farther off, the limb
    // stretches straight towards it and falls short.
    const float reach =
        std::clamp(glm::length(span), std::abs(upperLength - lowerLength) + shortestReach, upperLength + lowerLength);

    // The joint lies `along` the line to the end and `aside` from it, by the law of cosines.
    const float along = (reach * reach + upperLength * upperLength - lowerLength * lowerLength) / (2 * reach);
    // With two bones of 0.5 and a reach of 0.8, `along` is 0.4 and `aside` 0.3. Rounding can take
    // the difference just below 0 in a straight limb, hence the `max`.
    const float aside = std::sqrt(std::max(upperLength * upperLength - along * along, 0.0f));
    // Crossing this with the direction again, below, gives the part of the bend channel that is
    // square to the limb, so the joint points that way.
    const Vec3 hinge = Normalized(glm::cross(direction, pose[limb.bendChannel]));
    const Vec3 joint = start + direction * along + glm::cross(hinge, direction) * aside;
    const Vec3 end = start + direction * reach;

    // Built from the rest pose as `hinge` is from the current one, so that the two frames in
    // `Align` match.
    const Vec3 restHinge = glm::cross(restUpper + restLower, limb.bend);
    Store(limb.upper, {start, Align(restUpper, restHinge, joint - start, hinge)});
    Store(limb.lower, {joint, Align(restLower, restHinge, end - joint, hinge)});
    Store(limb.end, {end, endRotation});
}

void PoseSolver::Store(int index, const Transform& transform) {
    bones[index] = transform;
    solved[index] = true;
}

} // namespace ironhold
