#pragma once

#include "engine/animation/Skeleton.h"
#include "engine/base/Transform.h"

#include <bitset>

namespace ironhold {

/// Turns a pose into bones, each only when it is first asked for.
class PoseSolver {
public:
    explicit PoseSolver(const Skeleton& skeleton);

    /// A whole new pose.
    void SetPose(const Pose& value) {
        Unsolve();
        SetChannels(value, ChannelMask{}.set());
    }
    /// Forgets the bones, for a pose that is to come.
    void Unsolve() { solved.reset(); }
    /// Takes `value` in the channels of `channels`, and keeps the others and the bones solved from them.
    void SetChannels(const Pose& value, ChannelMask channels);
    /// The channels that a bone is solved from, its ancestors' and its limb's included.
    ChannelMask ChannelsOf(int index) const { return channelsOf[index]; }
    /// In the character's space.
    const Transform& Bone(int index);

private:
    /// Where a bone is when it follows its parent and its own channels.
    Transform Follow(int index);
    /// Works out `channelsOf` for a bone and those that it is solved from.
    ChannelMask FindChannels(int index, std::bitset<Skeleton::maxBones>& found);
    void Reach(const Skeleton::Limb& limb);
    void Store(int index, const Transform& transform);

    const Skeleton& skeleton;
    Pose pose;
    std::vector<Transform> bones;
    std::vector<ChannelMask> channelsOf;
    std::bitset<Skeleton::maxBones> solved;
};

} // namespace ironhold
