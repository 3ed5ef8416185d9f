#include "engine/animation/Animator.h"

#include "engine/animation/LayerPlayer.h"
#include "engine/animation/Names.h"
#include "engine/animation/PoseSolver.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/physics/CharacterCollider.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Object.h"

#include <bit>

namespace ironhold {
namespace {

/// Lets a layer pass through a few states in one frame, and ends a cycle of transitions that all hold.
constexpr int maxTransitionsPerFrame = 4;
constexpr std::uint64_t everyParameter = ~std::uint64_t{0};

bool Holds(const AnimatorGraph::Transition& transition, std::span<const float> values, std::uint64_t triggers) {
    const auto isMet = [values](const AnimatorGraph::Condition& condition) {
        return (values[condition.parameter] > condition.threshold) == condition.above;
    };
    return (transition.triggers & ~triggers) == 0 && std::ranges::all_of(transition.conditions, isMet);
}

} // namespace

/// Advances the running animators, in the order in which they were enabled.
class AnimationPhase : public Tracked {
public:
    AnimationPhase() { App::On(Phase::Animation).Subscribe(this, &AnimationPhase::Run); }

    void Add(Animator& animator) {
        if (!std::exchange(animator.enlisted, true))
            animators.emplace_back(animator);
    }

private:
    void Run() {
        // An event may add to the list.
        for (std::size_t i = 0; i < animators.size(); ++i)
            if (Animator* animator = animators[i].Get(); animator && animator->IsRunning())
                animator->Advance(Time::Delta());
        std::erase_if(animators, [](const Ref<Animator>& animator) { return !animator; });
    }

    std::vector<Ref<Animator>> animators;
};

Animator::Animator(std::string_view graphName) : Animator(AnimatorGraph::Get(graphName)) {}

Animator::Animator(std::shared_ptr<const AnimatorGraph> source)
    : graph(std::move(source)), events(graph->events.size()), solver(std::make_unique<PoseSolver>(*graph->skeleton)) {
    for (const AnimatorParameter& parameter : graph->parameters)
        values.push_back(parameter.initial);
    layers.reserve(graph->layers.size());
    for (const AnimatorGraph::Layer& layer : graph->layers)
        layers.emplace_back(layer, values);
    for (const LayerPlayer& layer : layers)
        watched.push_back(layer.State().read);
}

Animator::~Animator() = default;

void Animator::OnEnable() {
    App::Static<AnimationPhase>().Add(*this);
    // Room for the skin is made as the character comes in, not on its first drawing in the middle of a fight. Without
    // a device nothing is drawn, and a server keeps the memory.
    if (Graphics::Device())
        skinMatrices.reserve(GetSkeleton().bones.size());
}

std::optional<std::size_t> Animator::ParameterIndex(AnimatorId id) const {
    const auto found = std::ranges::find(graph->parameters, id, &AnimatorParameter::id);
    if (found != graph->parameters.end())
        return found - graph->parameters.begin();
    Log::Error("The animator has no parameter with the id {:#x}", id.hash);
    return std::nullopt;
}

void Animator::SetFloat(AnimatorId id, float value) {
    if (const auto index = ParameterIndex(id))
        SetValueAt(*index, value);
}

float Animator::GetFloat(AnimatorId id) const {
    const auto index = ParameterIndex(id);
    return index ? values[*index] : 0;
}

std::span<const AnimatorParameter> Animator::Parameters() const {
    return graph->parameters;
}

void Animator::SetValueAt(std::size_t index, float value) {
    // One bad number would otherwise stay in a blend, and in the character's position, for good.
    const float kept = std::isfinite(value) ? value : 0;
    if (kept != values[index])
        unseenChanges |= std::uint64_t{1} << index;
    values[index] = kept;
    if (graph->parameters[index].kind == ParameterKind::Trigger) {
        const std::uint64_t bit = std::uint64_t{1} << index;
        setTriggers = values[index] != 0 ? setTriggers | bit : setTriggers & ~bit;
    }
}

int Animator::LayerCount() const {
    return static_cast<int>(layers.size());
}

float Animator::GetLayerWeight(int layer) const {
    return layers[layer].weight;
}

void Animator::SetLayerWeight(int layer, float weight) {
    layers[layer].weight = Clamp01(weight);
    MarkPoseStale();
}

std::string_view Animator::StateName(int layer) const {
    return layers[layer].State().name;
}

void Animator::AddBehaviour(int layer, std::string_view state, std::shared_ptr<const StateBehaviour> behaviour) {
    const std::vector<AnimatorGraph::State>& states = graph->layers[layer].states;
    if (const int index = IndexOf(states, state); index >= 0)
        behaviours.push_back({layer, states[index].name, std::move(behaviour)});
    else
        Log::Error("The animator's layer {} has no state \"{}\"", layer, state);
}

Event<>& Animator::OnEvent(AnimatorId name) {
    const auto found = std::ranges::find(graph->events, name, &AnimatorGraph::EventName::id);
    if (found != graph->events.end())
        return events[found - graph->events.begin()];
    Log::Error("The animator has no event with the id {:#x}", name.hash);
    struct NeverRaised : Event<> {};
    return App::Static<NeverRaised>();
}

void Animator::Advance(float seconds) {
    // Every layer is offered the same triggers. One that an event sets now waits for the next frame.
    const std::uint64_t offered = setTriggers;
    std::uint64_t spent = offered & graph->lapsingTriggers;
    // Transitions that read only what has not changed since none of them held still hold none, which spares most
    // layers the look on most frames. What changes from here on, events' triggers included, is seen next frame.
    const std::uint64_t changes = std::exchange(unseenChanges, 0);
    for (int layer = 0; layer < LayerCount(); ++layer)
        if ((changes & watched[layer]) != 0)
            spent |= TakeTransitions(layer, offered);
    for (; spent != 0; spent &= spent - 1)
        SetValueAt(static_cast<std::size_t>(std::countr_zero(spent)), 0);

    for (int layer = 0; layer < LayerCount() && !IsGone(); ++layer)
        Play(layer, seconds);
    MarkPoseStale();
    if (!IsGone())
        MoveRoot(seconds);
}

std::uint64_t Animator::TakeTransitions(int layer, std::uint64_t offeredTriggers) {
    std::uint64_t taken = 0;
    for (int count = 0; count < maxTransitionsPerFrame; ++count) {
        const std::vector<AnimatorGraph::Transition>& transitions = layers[layer].State().transitions;
        const auto transition = std::ranges::find_if(
            transitions, [&](const auto& candidate) { return Holds(candidate, values, offeredTriggers & ~taken); });
        if (transition == transitions.end())
            break;
        // One that holds may hold again, as an event without a change of state does.
        unseenChanges = everyParameter;
        taken |= transition->triggers;
        if (transition->to != AnimatorGraph::none)
            ChangeState(layer, transition->to);
        if (transition->event != AnimatorGraph::none)
            events[transition->event].Raise();
    }
    return taken;
}

void Animator::Play(int layer, float seconds) {
    LayerPlayer& player = layers[layer];
    const AnimatorGraph::State& state = player.State();
    const auto [from, to] = player.Advance(seconds, values);
    for (const auto [at, event] : state.events)
        if (std::floor(to - at) > std::floor(from - at))
            events[event].Raise();
    if (state.then != AnimatorGraph::none && player.HasEnded())
        ChangeState(layer, state.then);
}

void Animator::ChangeState(int layer, int state) {
    for (const AttachedBehaviour& attached : behaviours)
        if (attached.layer == layer && attached.state == StateName(layer))
            attached.behaviour->OnStateExit(*this);
    layers[layer].Enter(state, values);
    watched[layer] = layers[layer].State().read;
    unseenChanges = everyParameter;
}

void Animator::MoveRoot(float seconds) {
    Object& self = GetObject();
    deltaPosition = self.Rotation() * (layers.front().Velocity() * seconds);
    if (onRootMotion) {
        onRootMotion(deltaPosition);
    } else if (applyRootMotion && deltaPosition != Vec3{0}) {
        if (auto* collider = self.Get<CharacterCollider>())
            collider->Move(deltaPosition);
        else
            self.SetPosition(self.Position() + deltaPosition);
    }
}

} // namespace ironhold
