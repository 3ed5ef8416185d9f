#pragma once

#include "engine/animation/AnimatorParameter.h"
#include "engine/animation/Skeleton.h"
#include "engine/base/Event.h"
#include "engine/base/Transform.h"
#include "engine/render/MeshRenderer.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace ironhold {

class Animator;
class LayerPlayer;
class PoseSolver;
struct AnimatorGraph;
struct Skeleton;

/// Code that is attached to a state.
class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;
    virtual void OnStateExit(Animator& animator) const = 0;
};

/// Plays a state machine from content/animation/animators. Each frame it only advances states, raises events and makes
/// root motion; bones are worked out when somebody reads them. Naming a parameter that does not exist logs an error.
class Animator final : public Component, public SkinSource {
public:
    explicit Animator(std::string_view graphName);
    explicit Animator(std::shared_ptr<const AnimatorGraph> graph);
    ~Animator() override;

    // Parameters

    void SetFloat(AnimatorId id, float value);
    float GetFloat(AnimatorId id) const;
    void SetBool(AnimatorId id, bool value) { SetFloat(id, value ? 1.0f : 0.0f); }
    /// Of a trigger: whether it is set and not yet taken.
    bool GetBool(AnimatorId id) const { return GetFloat(id) != 0; }
    void SetTrigger(AnimatorId id) { SetBool(id, true); }
    void ResetTrigger(AnimatorId id) { SetBool(id, false); }

    /// In the order of the file, which is the same on every peer.
    std::span<const AnimatorParameter> Parameters() const;
    /// By index in `Parameters`. A bool or a trigger is 0 or 1.
    float ValueAt(std::size_t index) const { return values[index]; }
    void SetValueAt(std::size_t index, float value);

    // Layers and states

    int LayerCount() const;
    float GetLayerWeight(int layer) const;
    /// Clamped to 0..1. A layer without weight still changes state and raises its events.
    void SetLayerWeight(int layer, float weight);
    /// The state that `layer` is in, or is fading into.
    std::string_view StateName(int layer) const;
    void AddBehaviour(int layer, std::string_view state, std::shared_ptr<const StateBehaviour> behaviour);

    /// Raised in the animation phase when a state passes its event called `name`.
    Event<>& OnEvent(AnimatorId name);

    // Root motion

    /// Moves the object, through its `CharacterCollider` when it has one.
    bool applyRootMotion = false;
    /// While set, it is given each frame's motion in the world, zero included, and the animator applies none.
    Callback<Vec3> onRootMotion;
    /// The root motion of the latest frame, in the world, applied or not.
    Vec3 DeltaPosition() const { return deltaPosition; }

    // Bones

    const Skeleton& GetSkeleton() const;
    /// Takes charge of the bone objects under the latest child that is named as the skeleton's first bone, and of
    /// every skinned mesh below this object. States, parameters and references to bones are kept.
    void Rebind();
    /// Destroys every bone object that is not on one of `exposedPaths`, which start below this object. Skins do not
    /// need them.
    void OptimizeHierarchy(std::span<const std::string_view> exposedPaths);
    /// In this object's space. It costs only the bone's own chain, and nothing when asked again in the same frame.
    const Transform& BoneTransform(int bone);
    std::span<const Mat4> SkinMatrices() override;

    /// Moves the states on. The animation phase calls it for every running animator.
    void Advance(float seconds);

    void OnEnable() override;

private:
    friend class AnimationPhase;

    struct AttachedBehaviour {
        int layer;
        std::string_view state;
        std::shared_ptr<const StateBehaviour> behaviour;
    };

    std::optional<std::size_t> ParameterIndex(AnimatorId id) const;
    /// Returns the triggers that it used up.
    std::uint64_t TakeTransitions(int layer, std::uint64_t offeredTriggers);
    void Play(int layer, float seconds);
    void ChangeState(int layer, int state);
    void MoveRoot(float seconds);
    void MarkPoseStale();

    std::shared_ptr<const AnimatorGraph> graph;
    std::vector<float> values;
    std::uint64_t setTriggers = 0; // One bit for each parameter.
    std::vector<LayerPlayer> layers;
    /// The parameters that changed since the layers last looked at their transitions; all of them after a layer
    /// changed state or took a transition, which it may take again.
    std::uint64_t unseenChanges = ~std::uint64_t{0};
    /// Of each layer, the parameters that its state's transitions read.
    std::vector<std::uint64_t> watched;
    std::vector<Event<>> events;
    std::vector<AttachedBehaviour> behaviours;
    Vec3 deltaPosition;
    bool enlisted = false;

    std::unique_ptr<PoseSolver> solver;
    std::vector<Mat4> skinMatrices; // Room made on enabling where there is a device, filled on the first drawing.
    /// The channels of the step's pose that have been blended since it last changed.
    ChannelMask sampledChannels;
    bool skinIsStale = true;
};

} // namespace ironhold
