#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

#include <string>

namespace ironhold {

class Image;
class Ui;

/// A floating stick: it appears wherever a finger lands on its element, and fades once that lifts. It ignores the
/// mouse.
class PlayerTouchStick : public Component, public PointerHandler {
public:
    /// Adds a stick that feeds `controlPath` to the touchable element `area`. Until it is first touched, it shows for a
    /// few seconds at `restOffset` from the area's `restAnchor`.
    static PlayerTouchStick& Build(const Ui& area, std::string controlPath, Vec2 restAnchor, Vec2 restOffset);

    /// How far the knob travels, in the canvas's units.
    float movementRange = 50;
    std::string controlPath;
    /// Goes back to its place between touches, instead of fading.
    bool restsInView = false;
    /// The knob, a child of the background.
    Ref<Image> stick;
    Ref<Image> stickBackground;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    bool TakesMouse() const override { return false; }
    void OnPointerDown(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;

private:
    void CancelFades();
    void Fade(float backgroundAlpha, float stickAlpha, float delay = 0);

    Vec2 restPos;
    Vec2 pointerDownPos;
};

} // namespace ironhold
