/*
 * Turns an animator's state into a row of whole-number values and back. `Capture` and `Apply` walk
 * parameters and then layers in the same order, and a value's slot alone tells what it belongs to,
 * so the animators on both peers need the same parameters and layers. Triggers travel apart from
 * the samples, as an index into the parameters.
 */
#include "engine/net/NetworkAnimator.h"

#include "engine/animation/Animator.h"

#include <algorithm>

// A sample holds the parameters but the triggers, and then the layers' weights.

namespace ironhold {
namespace {

/// Fine enough for a blend, and 1 still fits in a byte.
constexpr float stepsPerUnit = 50;

} // namespace

NetworkAnimator::NetworkAnimator(Animator& animator) : NetworkStream(MessageKind::Animation), animator(animator) {}

void NetworkAnimator::SetTrigger(AnimatorId id) {
    animator->SetTrigger(id);
    const auto parameters = animator->Parameters();
    if (const auto found = std::ranges::find(parameters, id, &AnimatorParameter::id); found != parameters.end())
        SendTrigger(static_cast<std::uint32_t>(found - parameters.begin()));
}

void NetworkAnimator::ApplyTrigger(std::uint32_t trigger) {
    const auto parameters = animator->Parameters();
    // The index comes from another peer, so its range and the parameter's kind are checked before
    // use.
    if (trigger < parameters.size() && parameters[trigger].kind == ParameterKind::Trigger)
        animator->SetTrigger(parameters[trigger].id);
}

void NetworkAnimator::Capture(Values& values) const {
    const auto parameters = animator->Parameters();
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].kind != ParameterKind::Trigger)
            values.push_back(Quantize(animator->ValueAt(i), stepsPerUnit));
    for (int layer = 0; layer < animator->LayerCount(); ++layer)
        values.push_back(Quantize(animator->GetLayerWeight(layer), stepsPerUnit));
}

void NetworkAnimator::Apply(const Values& from, const Values& to, float t) {
    // Slots that are new here start empty and equal no value, so the first sample sets everything.
    applied.resize(to.size());
    std::size_t slot = 0;
    // The next value, unless it is the one that was applied last.
    const auto takeChange = [&](float blend) {
        // From 10 to 20 at a blend of 0.5 gives 15, and 15 / 50 sets 0.3.
        const float value = Lerp(static_cast<float>(from[slot]), static_cast<float>(to[slot]), blend) / stepsPerUnit;
        return std::exchange(applied[slot++], value) == value ? std::nullopt : std::optional{value};
    };

    const auto parameters = animator->Parameters();
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (const ParameterKind kind = parameters[i].kind; kind != ParameterKind::Trigger)
            if (const std::optional<float> value = takeChange(kind == ParameterKind::Bool ? 1 : t))
                animator->SetValueAt(i, *value);
    for (int layer = 0; layer < animator->LayerCount(); ++layer)
        if (const std::optional<float> weight = takeChange(t))
            animator->SetLayerWeight(layer, *weight);
}

} // namespace ironhold
