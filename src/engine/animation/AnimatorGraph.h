#pragma once

#include "engine/animation/AnimatorParameter.h"
#include "engine/animation/BlendTree.h"

#include <cstdint>

namespace ironhold {

/// A state machine from content/animation/animators, with its rig and clips. Its parts name each other by index.
struct AnimatorGraph {
    static constexpr int none = -1;
    static constexpr std::size_t maxParameters = 64;
    /// One bit for each parameter.
    using ParameterSet = std::uint64_t;

    /// Holds while the parameter is above the threshold, or while it is not.
    struct Condition {
        int parameter;
        float threshold = 0;
        bool above = true;
    };

    /// It may change state, raise an event, or both.
    struct Transition {
        std::vector<Condition> conditions;
        ParameterSet triggers = 0;
        int to = none;
        int event = none;
    };

    struct TimedEvent {
        float at;
        int event;
    };

    /// Plays a clip, a blend or, to show the layers below, nothing.
    struct State {
        std::string name;
        const Clip* clip = nullptr;
        std::optional<BlendTree> blend;
        /// The parameter that scales its speed.
        int speed = none;
        /// Seconds to fade in.
        float fade = 0;
        /// Takes the whole body: the layers above run on unseen.
        bool solo = false;
        std::vector<TimedEvent> events;
        /// The state that follows when the clip ends.
        int then = none;
        /// The first that holds is taken.
        std::vector<Transition> transitions;
        /// The parameters that its transitions read: while none of them changes, none starts to hold.
        ParameterSet read = 0;
    };

    struct Layer {
        std::string name;
        ChannelMask mask;
        /// It starts in the first.
        std::vector<State> states;
    };

    struct EventName {
        std::string name;
        AnimatorId id;
    };

    AnimatorGraph() = default;
    /// States point at clips, which a move leaves where they are.
    AnimatorGraph(AnimatorGraph&&) = default;

    static std::shared_ptr<const AnimatorGraph> Get(std::string_view name);

    void ReadJson(const JsonReader& json);

    std::shared_ptr<const Skeleton> skeleton;
    std::vector<Clip> clips;
    std::vector<AnimatorParameter> parameters;
    ParameterSet lapsingTriggers = 0;
    std::vector<EventName> events;
    std::vector<Layer> layers;
};

} // namespace ironhold
