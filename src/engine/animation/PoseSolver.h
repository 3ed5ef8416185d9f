#pragma once

#include "engine/animation/Skeleton.h"
#include "engine/base/Transform.h"

#include <bitset>

namespace ironhold {

/// Turns a pose into bones, each only when it is first asked for.
class PoseSolver {
public:
    explicit PoseSolver(const Skeleton& skeleton);

    void SetPose(const Pose& value);
    /// In the character's space.
    const Transform& Bone(int index);

private:
    /// Where a bone is when it follows its parent and its own channels.
    Transform Follow(int index);
    void Reach(const Skeleton::Limb& limb);
    void Store(int index, const Transform& transform);

    const Skeleton& skeleton;
    Pose pose;
    std::vector<Transform> bones;
    std::bitset<Skeleton::maxBones> solved;
};

} // namespace ironhold
