/*
 * Turns an animator's JSON into a graph whose parts refer to each other by index and to clips by
 * pointer. The JSON is first read into records that still use names. `ReadJson` then fills the
 * skeleton, clips, parameters and events, and last the layers, whose states and transitions look
 * names up in those tables.
 */
#include "engine/animation/AnimatorGraph.h"

#include "engine/animation/ClipSet.h"
#include "engine/animation/Names.h"
#include "engine/base/Content.h"

#include <sstream>

namespace ironhold {
namespace {

using Names = std::vector<std::string>;

struct ParameterRecord {
    std::string name;
    ParameterKind kind = ParameterKind::Trigger;
    float initial = 0;
    bool queued = false;
    FIELDS(name, kind, initial, queued)
};

struct RingRecord {
    float radius = 0;
    Names clips;
    FIELDS(radius, clips)
};

struct BlendRecord {
    std::string x;
    std::string y;
    float smoothing = 0;
    std::vector<RingRecord> rings;
    FIELDS(x, y, smoothing, rings)
};

struct StateRecord {
    std::string name;
    std::string clip;
    std::optional<BlendRecord> blend;
    std::string speed;
    float fade = 0.1f;
    bool solo = false;
    std::map<std::string, float> events;
    std::string then;
    FIELDS(name, clip, blend, speed, fade, solo, events, then)
};

struct TransitionRecord {
    Names from;
    Names when;
    std::string to;
    std::string event;
    FIELDS(from, when, to, event)
};

struct LayerRecord {
    std::string name;
    Names mask;
    std::vector<StateRecord> states;
    std::map<std::string, Names> groups;
    std::vector<TransitionRecord> transitions;
    FIELDS(name, mask, states, groups, transitions)
};

struct GraphRecord {
    std::string rig;
    Names clips;
    std::vector<ParameterRecord> parameters;
    Names events;
    std::vector<LayerRecord> layers;
    FIELDS(rig, clips, parameters, events, layers)
};

// An empty name means that the field is absent, which is no mistake.
template <class Item>
int ResolveOptional(const std::vector<Item>& items, std::string_view name, const JsonReader& json) {
    return name.empty() ? AnimatorGraph::none : Resolve(items, name, json);
}

// The pointer goes into `graph.clips`, so that list must be complete before the first call and
// must not grow afterwards.
const Clip* ResolveClip(const AnimatorGraph& graph, std::string_view name, const JsonReader& json) {
    const int index = Resolve(graph.clips, name, json);
    return index < 0 ? nullptr : &graph.clips[index];
}

BlendTree MakeBlend(const AnimatorGraph& graph, const BlendRecord& record, const JsonReader& json) {
    BlendTree tree{Resolve(graph.parameters, record.x, json["x"]), Resolve(graph.parameters, record.y, json["y"]),
                   record.smoothing};
    if (record.rings.size() < 2)
        json["rings"].Fail("must hold two or more");
    for (std::size_t i = 0; i < record.rings.size(); ++i) {
        const RingRecord& ring = record.rings[i];
        // Radii must rise strictly: 0, 0.5, 1 is accepted, while 0, 0.5, 0.5 fails at the third
        // ring.
        if (ring.clips.empty() || (i > 0 && ring.radius <= record.rings[i - 1].radius))
            json["rings"][i].Fail("needs a clip, and a larger radius than the ring before");
        tree.rings.push_back({ring.radius});
        for (const std::string& clip : ring.clips)
            tree.rings.back().clips.push_back(ResolveClip(graph, clip, json["rings"][i]["clips"]));
    }
    return tree;
}

AnimatorGraph::State MakeState(const AnimatorGraph& graph, const LayerRecord& layer, const StateRecord& record,
                               const JsonReader& json) {
    AnimatorGraph::State state{.name = record.name,
                               .clip = record.clip.empty() ? nullptr : ResolveClip(graph, record.clip, json["clip"]),
                               .speed = ResolveOptional(graph.parameters, record.speed, json["speed"]),
                               .fade = record.fade,
                               .solo = record.solo,
                               .then = ResolveOptional(layer.states, record.then, json["then"])};
    if (record.blend)
        state.blend = MakeBlend(graph, *record.blend, json["blend"]);
    for (const auto& [name, at] : record.events) {
        // `Animator::Play` raises an event when floor(time - at) goes up. With `at` 0, a step from
        // 0 to 0.1 would miss it; with `at` 1, a step from 0.9 to 1.1 goes from -1 to 0.
        if (at <= 0 || at > 1)
            json["events"][name].Fail("must be above 0 and at most 1");
        state.events.push_back({at, Resolve(graph.events, name, json["events"])});
    }
    // The map yields events by name, but `Animator::Play` raises them in list order, so they are
    // put in order of time.
    std::ranges::stable_sort(state.events, {}, &AnimatorGraph::TimedEvent::at);
    return state;
}

/// Reads "Name", "!Name", "Name > 0.1" or "Name <= 0.1".
AnimatorGraph::Condition MakeCondition(const AnimatorGraph& graph, const std::string& text, const JsonReader& json) {
    const bool negated = text.starts_with('!');
    std::istringstream words{text.substr(negated ? 1 : 0)};
    std::string name;
    std::string comparison = ">";
    float threshold = 0;
    words >> name;
    // After a bare name the read fails at the end of the text and leaves `comparison` alone, so
    // the condition becomes "above 0", which a set bool meets.
    if (words >> comparison && !((comparison == ">" || comparison == "<=") && words >> threshold))
        json.Fail("cannot make sense of \"" + text + "\"");
    // "!Name" and "Name <= 0.1" both give not above; "!Name <= 0.1" reverses twice and gives above
    // again.
    return {Resolve(graph.parameters, name, json), threshold, (comparison == ">") != negated};
}

AnimatorGraph::Transition MakeTransition(const AnimatorGraph& graph, const LayerRecord& layer,
                                         const TransitionRecord& record, const JsonReader& json) {
    AnimatorGraph::Transition transition{.to = ResolveOptional(layer.states, record.to, json["to"]),
                                         .event = ResolveOptional(graph.events, record.event, json["event"])};
    for (const std::string& text : record.when) {
        const int parameter = transition.conditions.emplace_back(MakeCondition(graph, text, json["when"])).parameter;
        // A trigger is also kept as a bit, 8 for parameter 3. It lets `Holds` refuse a trigger
        // that the layer already took in this frame, whose value stays set until
        // `Animator::Advance` clears it.
        if (parameter >= 0 && graph.parameters[parameter].kind == ParameterKind::Trigger)
            transition.triggers |= AnimatorGraph::ParameterSet{1} << parameter;
    }
    // Without a change of state the conditions would still hold afterwards. A trigger ends the
    // repetition, because `Animator::TakeTransitions` withholds those already taken.
    if (transition.to == AnimatorGraph::none && transition.triggers == 0)
        json.Fail("would repeat for ever: it needs a state to go to or a trigger");
    return transition;
}

AnimatorGraph::Layer MakeLayer(const AnimatorGraph& graph, const LayerRecord& record, const JsonReader& json) {
    AnimatorGraph::Layer layer{record.name};
    if (record.mask.empty())
        layer.mask.set();
    for (const std::string& name : record.mask) {
        // A limb's name stands for all three of its channels.
        Resolve(graph.skeleton->channels, name, json["mask"]);
        // A missing channel is passed over here, since a full channel name matches without a
        // suffix; the `Resolve` above reports unknown names.
        for (const char* suffix : {"", ".turn", ".bend"})
            if (const int channel = graph.skeleton->FindChannel(name + suffix); channel >= 0)
                layer.mask.set(channel);
    }

    if (record.states.empty())
        json["states"].Fail("must hold a state");
    // `then` is looked up in the record's states, as it may name a state not yet added to
    // `layer.states`. Both lists have the same order, so the indices agree.
    for (std::size_t i = 0; i < record.states.size(); ++i)
        layer.states.push_back(MakeState(graph, record, record.states[i], json["states"][i]));

    for (std::size_t i = 0; i < record.transitions.size(); ++i) {
        const auto transition = MakeTransition(graph, record, record.transitions[i], json["transitions"][i]);
        // Each source state gets its own copy, in the order of the file, which decides priority:
        // `Animator::TakeTransitions` takes the first that holds. A group hides a state of the
        // same name.
        for (const std::string& from : record.transitions[i].from) {
            const auto group = record.groups.find(from);
            for (const std::string& name : group == record.groups.end() ? Names{from} : group->second)
                if (const int state = Resolve(layer.states, name, json["transitions"][i]["from"]); state >= 0)
                    layer.states[state].transitions.push_back(transition);
        }
    }
    // Lets `Animator::Advance` skip a layer when none of these parameters changed. Conditions on
    // parameters 0 and 2 give 5; a change of parameter 1 alone is 2, which shares no bit.
    for (AnimatorGraph::State& state : layer.states)
        for (const AnimatorGraph::Transition& transition : state.transitions) {
            // One that reads nothing holds whenever it is looked at.
            if (transition.triggers == 0 && transition.conditions.empty())
                state.read = ~AnimatorGraph::ParameterSet{0};
            state.read |= transition.triggers;
            for (const AnimatorGraph::Condition& condition : transition.conditions)
                state.read |= AnimatorGraph::ParameterSet{1} << condition.parameter;
        }
    return layer;
}

} // namespace

std::shared_ptr<const AnimatorGraph> AnimatorGraph::Get(std::string_view name) {
    static ContentLibrary<AnimatorGraph> library{"animation/animators"};
    return library.Get(name);
}

void AnimatorGraph::ReadJson(const JsonReader& json) {
    const auto record = json.As<GraphRecord>();
    // Each parameter needs its own bit in a 64-bit `ParameterSet`, so the last usable index is 63.
    if (record.parameters.size() > maxParameters)
        json["parameters"].Fail("must hold at most " + std::to_string(maxParameters));
    if (record.layers.empty())
        json["layers"].Fail("must hold a layer");
    // The shifts below rely on the parameter limit, and `Animator::MoveRoot` on there being a
    // first layer.
    if (json.HasFailed())
        return;

    skeleton = Skeleton::Get(record.rig);
    ClipSet clipSet{*skeleton};
    for (const std::string& file : record.clips)
        Content::Read("animation/clips/" + file + ".json", clipSet);
    // Has to come before the layers are made, as their states keep pointers to these elements.
    clips = std::move(clipSet.clips);

    for (const auto& [name, kind, initial, queued] : record.parameters) {
        // The size before the addition is the new parameter's index: an unqueued trigger in third
        // place adds 4. `Animator::Advance` clears such triggers even when no transition took
        // them; queued ones wait.
        if (kind == ParameterKind::Trigger && !queued)
            lapsingTriggers |= ParameterSet{1} << parameters.size();
        parameters.push_back({name, AnimatorId{name}, kind, initial, queued});
    }
    for (const std::string& name : record.events)
        events.push_back({name, AnimatorId{name}});
    for (std::size_t i = 0; i < record.layers.size(); ++i)
        layers.push_back(MakeLayer(*this, record.layers[i], json["layers"][i]));
}

} // namespace ironhold
