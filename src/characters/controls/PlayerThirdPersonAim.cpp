#include "characters/controls/PlayerThirdPersonAim.h"

#include "engine/input/Input.h"
#include "engine/ui/Element.h"

namespace ironhold {

void PlayerThirdPersonAim::OnPointerDown(const Pointer& pointer) {
    pointerStartPos = GetObject().Get<Element>()->ScreenToLocal(pointer.position);
}

void PlayerThirdPersonAim::OnDrag(const Pointer& pointer) {
    const Vec2 position = GetObject().Get<Element>()->ScreenToLocal(pointer.position);
    const Vec2 delta = ClampLength(position - std::exchange(pointerStartPos, position), movementRange);
    Input::SendDelta(controlPath, delta / movementRange);
}

void PlayerThirdPersonAim::OnEndDrag(const Pointer&) {
    Input::SendDelta(controlPath, {});
}

} // namespace ironhold
