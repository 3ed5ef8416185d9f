#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

#include <string>

namespace ironhold {

/// A drag pad: it reports how far a finger moves over its element in a sixtieth of a second, so that a swipe turns the
/// player by the same angle at any frame rate. It ignores the mouse.
class PlayerThirdPersonAim : public Component, public PointerHandler {
public:
    /// The movement, in the canvas's units, that is reported as 1. More than that is cut off.
    float movementRange = 8;
    std::string controlPath = "<Gamepad>/rightStick";

    bool TakesMouse() const override { return false; }
    void OnPointerDown(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer& pointer) override;

private:
    Vec2 pointerStartPos;
    double pointerStartTime = 0;
};

} // namespace ironhold
