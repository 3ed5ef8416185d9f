#pragma once

#include <array>

namespace ironhold {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InCubic,
    OutCubic,
    InOutQuint,
    InOutSine,
    OutExpo,
    InOutCirc,
    OutBack,
    Spring
};

constexpr auto EnumNames(Ease) {
    return std::array{"Linear",    "InQuad",  "OutQuad",   "InCubic", "OutCubic", "InOutQuint",
                      "InOutSine", "OutExpo", "InOutCirc", "OutBack", "Spring"};
}

/// Progress at time `t`: exactly 0 at 0 and 1 at 1. `OutBack` and `Spring` overshoot on the way.
float Eased(Ease ease, float t);

} // namespace ironhold
