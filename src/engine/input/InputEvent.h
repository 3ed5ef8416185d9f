#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <string>
#include <variant>

// What the window reports, and what a test injects in its place. Positions are screen pixels, y pointing up.

namespace ironhold {

enum class PointerPhase {
    Down,
    Move,
    Up,
    Cancel, // Ends a press without completing it.
    Hover   // The mouse moved while its pointer was up.
};

struct TouchEvent {
    /// Not negative, and the same from `Down` to `Up`.
    std::int64_t finger = 0;
    PointerPhase phase = PointerPhase::Down;
    Vec2 position;
};

struct MouseMoveEvent {
    Vec2 position;
};

enum class MouseButton { Left, Right, Middle };

struct MouseButtonEvent {
    MouseButton button = MouseButton::Left;
    bool down = true;
    Vec2 position;
};

struct WheelEvent {
    /// Notches, positive away from the user.
    float steps = 0;
    Vec2 position;
};

struct KeyEvent {
    /// By place on a US keyboard: "a" to "z", "0" to "9", "f1" to "f12", "space", "enter", "escape", "tab",
    /// "backspace", "delete", "home", "end", "leftShift", "leftCtrl", "leftArrow", "rightArrow", "upArrow",
    /// "downArrow".
    std::string key;
    bool down = true;
    /// Sent again because the key is held. Actions ignore it.
    bool repeat = false;
};

/// Typed UTF-8, while text entry is on.
struct TextEvent {
    std::string text;
};

struct GamepadEvent {
    /// "leftStick", "rightStick", "leftTrigger", "rightTrigger", "leftShoulder", "rightShoulder", "leftStickPress",
    /// "rightStickPress", "buttonSouth", "buttonEast", "buttonWest", "buttonNorth", "dpadUp", "dpadDown", "dpadLeft",
    /// "dpadRight", "start" or "select".
    std::string control;
    /// A stick's position, y pointing up. A button or a trigger has its pressure, 0 to 1, in x.
    Vec2 value;
};

/// Lets go of everything, as when the window loses the focus or a gamepad is unplugged.
struct ReleaseAllEvent {};

using InputEvent = std::variant<TouchEvent, MouseMoveEvent, MouseButtonEvent, WheelEvent, KeyEvent, TextEvent,
                                GamepadEvent, ReleaseAllEvent>;

/// A finger, or the mouse with its left button, as the interface sees it.
struct PointerEvent {
    static constexpr std::int64_t mouseId = -1;

    std::int64_t id = 0;
    PointerPhase phase = PointerPhase::Down;
    Vec2 position;

    bool IsMouse() const { return id == mouseId; }
};

} // namespace ironhold
