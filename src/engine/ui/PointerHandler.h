#pragma once

#include "engine/base/Math.h"

#include <cstdint>

namespace ironhold {

/// A finger or the mouse. Positions are pixels, y up; `Element::ScreenToLocal` gives reference units.
struct Pointer {
    std::int64_t id = 0;
    Vec2 position;
    /// Since this pointer's last event.
    Vec2 delta;
    Vec2 pressPosition;
};

/// For a component that takes touches. A press goes to the topmost graphic that is a raycast target, and from there up
/// to the first object with enabled handlers. They keep that finger, and take no other, until it lifts.
class PointerHandler {
public:
    /// When false, a click here passes through the interface to the actions.
    virtual bool TakesMouse() const { return true; }
    virtual void OnPointerDown(const Pointer&) {}
    virtual void OnDrag(const Pointer&) {}
    /// Before `OnPointerUp`, when there has been a drag.
    virtual void OnEndDrag(const Pointer&) {}
    /// Always follows `OnPointerDown`: early, if the handler is disabled, hidden or locked while it is held.
    virtual void OnPointerUp(const Pointer&) {}
    /// After `OnPointerUp`, when the finger lifted where it could have pressed.
    virtual void OnClick(const Pointer&) {}

protected:
    ~PointerHandler() = default;
};

} // namespace ironhold
