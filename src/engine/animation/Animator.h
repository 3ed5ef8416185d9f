#pragma once

#include "engine/animation/AnimatorId.h"
#include "engine/base/Event.h"
#include "engine/base/Transform.h"
#include "engine/scene/Component.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace ironhold {

class Animator;
struct Skeleton;

enum class ParameterKind { Float, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorId id;
    ParameterKind kind = ParameterKind::Float;
    float initial = 0;
    /// A queued trigger waits until a transition takes it. Any other lapses after the next animation phase.
    bool queued = false;
};

/// Code that is attached to a state.
class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;
    virtual void OnStateExit(Animator& animator) const = 0;
};

/// Plays a state machine from content/animation/animators. Each frame it only advances states, raises events and makes
/// root motion; bones are worked out when somebody reads them. Naming a parameter that does not exist logs an error.
class Animator : public Component {
public:
    explicit Animator(std::string_view graphName);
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
    /// Takes charge of the bone objects under the latest child that is named as the skeleton's first bone. States,
    /// parameters and references to bones are kept.
    void Rebind();
    /// Destroys every bone object that is not on one of `exposedPaths`, which start below this object. Skins do not
    /// need them.
    void OptimizeHierarchy(std::span<const std::string> exposedPaths);
    /// In this object's space. It costs only the bone's own chain, and nothing when asked again in the same frame.
    const Transform& BoneTransform(int bone);

    /// Moves the states on. The animation phase calls it for every running animator.
    void Advance(float seconds);

    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<float> values;
    Vec3 deltaPosition;
};

} // namespace ironhold
