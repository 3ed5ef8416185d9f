#include "engine/animation/Animator.h"
#include "engine/animation/LayerPlayer.h"
#include "engine/animation/PoseSolver.h"
#include "engine/scene/Object.h"

#include <algorithm>

namespace ironhold {
namespace {

/// Keeps an object where its bone is, whenever somebody looks.
class BonePoser final : public Poser {
public:
    BonePoser(Animator& animator, int bone) : animator(animator), bone(bone) {}

    void UpdatePose() override {
        if (!animator)
            return;
        const int parent = animator->GetSkeleton().bones[bone].parent;
        const Transform& placed = animator->BoneTransform(bone);
        GetObject().SetLocal(parent == Skeleton::none ? placed : animator->BoneTransform(parent).Relative(placed));
    }

    /// The bones between here and the animator's object are posed from the same skeleton, so their locals compose to
    /// the bone's own transform in the animator's space.
    std::optional<Transform> PosedWorldTransform() override {
        if (!animator)
            return std::nullopt;
        return animator->GetObject().WorldTransform() * animator->BoneTransform(bone);
    }

private:
    Ref<Animator> animator;
    int bone;
};

/// The skeleton of the latest skin, when an earlier one is still on its way out.
Object* FindRootBone(const Object& character, const Skeleton& skeleton) {
    Object* root = nullptr;
    for (Object* child : character.Children())
        if (child->name == skeleton.bones.front().name)
            root = child;
    return root;
}

bool IsOnPath(std::string_view bonePath, std::string_view path) {
    return path.starts_with(bonePath) && (path.size() == bonePath.size() || path[bonePath.size()] == '/');
}

void Prune(Object& bone, const std::string& path, std::span<const std::string_view> exposedPaths) {
    if (std::ranges::none_of(exposedPaths, [&](std::string_view exposed) { return IsOnPath(path, exposed); }))
        return bone.DestroyNow();
    for (Object* child : std::vector<Object*>{bone.Children().begin(), bone.Children().end()})
        if (child->Get<BonePoser>())
            Prune(*child, path + '/' + child->name, exposedPaths);
}

} // namespace

const Skeleton& Animator::GetSkeleton() const {
    return *graph->skeleton;
}

void Animator::Rebind() {
    for (SkinnedMeshRenderer* skin : GetObject().GetAllInChildren<SkinnedMeshRenderer>(Inactive::Include))
        skin->SetSource(*this);

    const Skeleton& skeleton = GetSkeleton();
    std::array<Object*, Skeleton::maxBones> objects{FindRootBone(GetObject(), skeleton)};
    for (std::size_t i = 0; i < skeleton.bones.size(); ++i) {
        if (const int parent = skeleton.bones[i].parent; parent != Skeleton::none && objects[parent])
            objects[i] = objects[parent]->FindChild(skeleton.bones[i].name);
        if (objects[i] && !objects[i]->Get<BonePoser>())
            objects[i]->SetPoser(&objects[i]->Add<BonePoser>(*this, static_cast<int>(i)));
    }
}

void Animator::OptimizeHierarchy(std::span<const std::string_view> exposedPaths) {
    Rebind();
    if (Object* root = FindRootBone(GetObject(), GetSkeleton()))
        Prune(*root, root->name, exposedPaths);
}

void Animator::MarkPoseStale() {
    sampledChannels.reset();
    solver->Unsolve();
    skinIsStale = true;
}

const Transform& Animator::BoneTransform(int bone) {
    // Only the channels that this bone is solved from: a server asks for a hand to aim with, and for what a shot
    // passes near, and never draws the rest. Each channel is blended on its own, so it comes out the same either way.
    if (const ChannelMask wanted = solver->ChannelsOf(bone) & ~sampledChannels; wanted.any()) {
        Pose pose = GetSkeleton().restPose;
        float visible = 1;
        for (const LayerPlayer& layer : layers) {
            layer.Apply(GetSkeleton(), visible, wanted, pose);
            visible *= 1 - layer.SoloWeight();
        }
        solver->SetChannels(pose, wanted);
        sampledChannels |= wanted;
    }
    return solver->Bone(bone);
}

std::span<const Mat4> Animator::SkinMatrices() {
    if (std::exchange(skinIsStale, false)) {
        const std::vector<Skeleton::Bone>& bones = GetSkeleton().bones;
        skinMatrices.resize(bones.size());
        for (std::size_t i = 0; i < bones.size(); ++i)
            skinMatrices[i] = (BoneTransform(static_cast<int>(i)) * Transform{-bones[i].position}).Matrix();
    }
    return skinMatrices;
}

} // namespace ironhold
