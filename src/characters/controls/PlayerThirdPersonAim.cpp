#include "characters/controls/PlayerThirdPersonAim.h"

#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Element.h"

#include <algorithm>

namespace ironhold {
namespace {

constexpr float reportSeconds = 1.0f / 60;

/// How long a movement took that is told of `sinceLast` seconds after the one before. A screen may sample less often
/// than it draws, but any longer gap is a finger at rest.
float DurationOfMove(float sinceLast) {
    const float duration = std::max(Time::Delta(), std::min(sinceLast, reportSeconds));
    return duration > 0 ? duration : reportSeconds;
}

} // namespace

void PlayerThirdPersonAim::OnPointerDown(const Pointer& pointer) {
    pointerStartPos = GetObject().Get<Element>()->ScreenToLocal(pointer.position);
    pointerStartTime = Time::Now();
}

void PlayerThirdPersonAim::OnDrag(const Pointer& pointer) {
    const Vec2 position = GetObject().Get<Element>()->ScreenToLocal(pointer.position);
    const Vec2 moved = position - std::exchange(pointerStartPos, position);
    const auto sinceLast = static_cast<float>(Time::Now() - std::exchange(pointerStartTime, Time::Now()));
    const Vec2 delta = ClampLength(moved * reportSeconds / DurationOfMove(sinceLast), movementRange);
    Input::SendDelta(controlPath, delta / movementRange);
}

void PlayerThirdPersonAim::OnEndDrag(const Pointer&) {
    Input::SendDelta(controlPath, {});
}

} // namespace ironhold
