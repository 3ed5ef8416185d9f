/*
 * Maps linear time to eased progress with one closed formula per curve.
 */
#include "engine/base/Ease.h"

#include "engine/base/Math.h"

#include <cmath>

namespace ironhold {
namespace {

/// Plays the ease-in curve `in` over the first half and its mirror image over the second.
template <class Curve>
float InOut(float t, Curve in) {
    // With a fifth power, t = 0.25 gives 0.5^5 / 2 = 0.015625 and t = 0.75 gives 0.984375, so the
    // halves meet at 0.5.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

} // namespace

float Eased(Ease ease, float t) {
    // The ends are pinned here because a formula may miss them: `OutExpo` would reach only 1 -
    // 2^-10, about 0.999, at 1.
    if (t <= 0 || t >= 1)
        return Clamp01(t);
    constexpr float overshoot = 1.70158f;
    const float left = 1 - t;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - left * left;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - left * left * left;
    case Ease::InOutQuint: return InOut(t, [](float x) { return x * x * x * x * x; });
    case Ease::InOutSine: return (1 - std::cos(pi * t)) / 2;
    case Ease::OutExpo: return 1 - std::exp2(-10 * t);
    case Ease::InOutCirc: return InOut(t, [](float x) { return 1 - std::sqrt(1 - x * x); });
    // The bracket turns negative near the end, which lifts the result above 1: at t = 0.5 it is
    // about 1.088.
    case Ease::OutBack: return 1 - left * left * ((overshoot + 1) * left - overshoot);
    case Ease::Spring: return 1 - left * left * left * std::cos(4.5f * pi * t);
    }
    return t;
}

} // namespace ironhold
