#include "engine/ui/Control.h"

#include "engine/ui/UiSystem.h"

namespace ironhold {

void Control::Select() {
    UiSystem::Get().selected = this;
}

bool Control::IsSelected() const {
    return UiSystem::Get().selected == this;
}

void Control::OnClick(const Pointer&) {
    if (!IsUsable() || !IsRunning() || IsHoldOnly())
        return;
    UiSystem::OnControlUsed().Raise(*this);
    Use();
}

void TouchButton::OnPointerDown(const Pointer& pointer) {
    Control::OnPointerDown(pointer);
    Input::SendValue(controlPath, {1, 0});
}

void TouchButton::OnPointerUp(const Pointer& pointer) {
    if (IsPressed())
        Input::SendValue(controlPath, {});
    Control::OnPointerUp(pointer);
}

void TouchButton::OnDisable() {
    OnPointerUp({});
}

} // namespace ironhold
