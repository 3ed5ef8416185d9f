#pragma once

#include "engine/base/Event.h"
#include "engine/ui/Element.h"
#include "engine/ui/PointerHandler.h"

#include <string>

namespace ironhold {

/// Something to press. Its element and all below sink while it is held, and turn grey while it is locked.
class Control : public Component, public PointerHandler {
public:
    /// A locked control still keeps touches from what is behind it.
    bool interactable = true;
    /// A second lock, for someone other than the control's own screen, which goes on setting the first.
    bool barred = false;
    /// Leaves its screen or closes its dialog: the gamepad's back button presses it while a finger could.
    bool goesBack = false;

    bool IsUsable() const { return interactable && !barred; }
    bool IsPressed() const { return pressed; }
    /// Gives it the focus, which one control has at a time and which shows as a lighter face.
    void Select();
    bool IsSelected() const;

    void OnPointerDown(const Pointer&) override { pressed = true; }
    void OnPointerUp(const Pointer&) override { pressed = false; }
    void OnClick(const Pointer&) final;

private:
    friend class UiSystem;

    virtual void Use() {}
    /// Such a control acts while it is held, and is never clicked.
    virtual bool IsHoldOnly() const { return false; }

    bool pressed = false;
};

class Button : public Control {
public:
    Event<> onClick;

private:
    void Use() override { onClick.Raise(); }
};

/// Holds an input control, such as "<Gamepad>/buttonSouth", down for as long as it is touched.
class TouchButton : public Control {
public:
    std::string controlPath;
    /// When false, a mouse click on it goes on to the actions as if the button were not there: for a button over the
    /// world, which a mouse has its own way to press.
    bool takesMouse = true;

    bool TakesMouse() const override { return takesMouse; }
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    void OnDisable() override;

private:
    bool IsHoldOnly() const override { return true; }
};

} // namespace ironhold
