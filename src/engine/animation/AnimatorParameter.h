#pragma once

#include "engine/animation/AnimatorId.h"

#include <array>
#include <string>

namespace ironhold {

enum class ParameterKind { Float, Bool, Trigger };

constexpr auto EnumNames(ParameterKind) {
    return std::array{"Float", "Bool", "Trigger"};
}

struct AnimatorParameter {
    std::string name;
    AnimatorId id;
    ParameterKind kind = ParameterKind::Float;
    float initial = 0;
    /// A queued trigger waits until a transition takes it. Any other lapses after the next animation phase.
    bool queued = false;
};

} // namespace ironhold
