/*
 * Turns SDL's events into the engine's input events. `Translate` takes touch, mouse, keyboard and
 * window events and leaves the rest to `TranslateGamepad`, which keeps the opened controllers by
 * instance id. Some state outlives an event: the mouse's last position, the axes of each stick,
 * and whether text is being entered. `UpdateTextEntry` stands apart from the events and has to be
 * called for SDL's text input to follow the engine's.
 */
#include "platform/input/SdlInput.h"

#include "engine/input/Input.h"
#include "engine/render/Display.h"

#include <SDL.h>

#include <array>

namespace ironhold {
namespace {

/// In SDL's order.
constexpr std::array gamepadButtonNames{"buttonSouth",     "buttonEast",   "buttonWest",    "buttonNorth",
                                        "select",          "guide",        "start",         "leftStickPress",
                                        "rightStickPress", "leftShoulder", "rightShoulder", "dpadUp",
                                        "dpadDown",        "dpadLeft",     "dpadRight"};

/// Empty for a key that has no name.
std::string KeyName(SDL_Scancode code) {
    // Keys that share a name cannot be told apart later: both Enter keys are "enter", and
    // Android's back key acts as "escape". The others take SDL's name in lower case, such as
    // "space".
    static const std::map<SDL_Scancode, const char*> names{
        {SDL_SCANCODE_RETURN, "enter"},   {SDL_SCANCODE_KP_ENTER, "enter"},   {SDL_SCANCODE_AC_BACK, "escape"},
        {SDL_SCANCODE_LEFT, "leftArrow"}, {SDL_SCANCODE_RIGHT, "rightArrow"}, {SDL_SCANCODE_UP, "upArrow"},
        {SDL_SCANCODE_DOWN, "downArrow"}, {SDL_SCANCODE_LSHIFT, "leftShift"}, {SDL_SCANCODE_LCTRL, "leftCtrl"}};
    if (const auto found = names.find(code); found != names.end())
        return found->second;
    // A copy, because the next line changes the letters in place.
    std::string name = SDL_GetScancodeName(code);
    SDL_strlwr(name.data());
    return name;
}

/// From shares of the window, y pointing down.
Vec2 ToScreen(Vec2 share) {
    // Flips y, so that it points up: on a display of 800 by 600, the share {0.25, 0.25} becomes
    // {200, 450}.
    return Vec2{share.x, 1 - share.y} * Vec2{Display::Size()};
}

void InjectTouch(const SDL_TouchFingerEvent& finger, PointerPhase phase) {
    // The fingers on a laptop's touch pad move the mouse; they are not on the screen.
    const SDL_TouchDeviceType type = SDL_GetTouchDeviceType(finger.touchId);
    // A device whose type SDL does not know still counts as a screen.
    if (type != SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE && type != SDL_TOUCH_DEVICE_INDIRECT_RELATIVE)
        Input::Inject(TouchEvent{finger.fingerId, phase, ToScreen({finger.x, finger.y})});
}

// Other buttons, such as those on a mouse's side, are dropped.
void InjectMouseButton(const SDL_MouseButtonEvent& event, Vec2 position) {
    const bool down = event.state == SDL_PRESSED;
    if (event.button == SDL_BUTTON_LEFT)
        Input::Inject(MouseButtonEvent{MouseButton::Left, down, position});
    else if (event.button == SDL_BUTTON_RIGHT)
        Input::Inject(MouseButtonEvent{MouseButton::Right, down, position});
    else if (event.button == SDL_BUTTON_MIDDLE)
        Input::Inject(MouseButtonEvent{MouseButton::Middle, down, position});
}

} // namespace

struct SdlInput::Gamepad {
    // Takes over the opened controller, which is closed when the `Gamepad` goes.
    explicit Gamepad(SDL_GameController* controller) : controller(controller, SDL_GameControllerClose) {}

    /// SDL reports a stick one axis at a time.
    void MoveAxis(const SDL_ControllerAxisEvent& event) {
        // An axis runs from -32768 to 32767, so the lowest value would come out just below -1
        // without the limit.
        const float value = std::max(static_cast<float>(event.value) / SDL_JOYSTICK_AXIS_MAX, -1.0f);
        switch (event.axis) {
        // The assignment inside the event stores the new axis and passes on the whole stick, with
        // the other axis as last reported.
        case SDL_CONTROLLER_AXIS_LEFTX: return Input::Inject(GamepadEvent{"leftStick", left = {value, left.y}});
        // SDL's y grows downward, so it is negated: with x at 0.5, a stick pushed fully up gives
        // {0.5, 1}.
        case SDL_CONTROLLER_AXIS_LEFTY: return Input::Inject(GamepadEvent{"leftStick", left = {left.x, -value}});
        case SDL_CONTROLLER_AXIS_RIGHTX: return Input::Inject(GamepadEvent{"rightStick", right = {value, right.y}});
        case SDL_CONTROLLER_AXIS_RIGHTY: return Input::Inject(GamepadEvent{"rightStick", right = {right.x, -value}});
        // A trigger rests at 0 and has one axis, so it needs no stored state.
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: return Input::Inject(GamepadEvent{"leftTrigger", {value, 0}});
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: return Input::Inject(GamepadEvent{"rightTrigger", {value, 0}});
        }
    }

    std::unique_ptr<SDL_GameController, decltype(&SDL_GameControllerClose)> controller;
    Vec2 left;
    Vec2 right;
};

SdlInput::SdlInput() {
    // Otherwise each touch would arrive a second time as a click.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Should this fail, there are simply no gamepads.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    // SDL can start with text input on where there is no screen keyboard; from here on
    // `UpdateTextEntry` decides.
    SDL_StopTextInput();
    // A first guess, before any event. A touch screen alone is not enough: without support for a
    // screen keyboard, the start is keyboard and mouse.
    Input::SetLastDevice(SDL_HasScreenKeyboardSupport() && SDL_GetNumTouchDevices() > 0 ? DeviceKind::Touch
                                                                                        : DeviceKind::KeyboardAndMouse);
}

SdlInput::~SdlInput() {
    // Controllers must be closed while the subsystem still runs; left to the member's own
    // destruction, they would close after it had quit.
    gamepads.clear();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// `windowSize` must be in the units of SDL's mouse coordinates and not zero, since they are
// divided by it. Fingers already come as shares of the window.
void SdlInput::Translate(const SDL_Event& event, Vec2 windowSize) {
    switch (event.type) {
    case SDL_FINGERDOWN: return InjectTouch(event.tfinger, PointerPhase::Down);
    case SDL_FINGERMOTION: return InjectTouch(event.tfinger, PointerPhase::Move);
    case SDL_FINGERUP: return InjectTouch(event.tfinger, PointerPhase::Up);
    case SDL_MOUSEMOTION:
        mousePosition = ToScreen(Vec2{event.motion.x, event.motion.y} / windowSize);
        return Input::Inject(MouseMoveEvent{mousePosition});
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        mousePosition = ToScreen(Vec2{event.button.x, event.button.y} / windowSize);
        return InjectMouseButton(event.button, mousePosition);
    // Uses the place of the last motion or click. `preciseY` keeps the fractions of a step that
    // smooth wheels and touch pads send.
    case SDL_MOUSEWHEEL: return Input::Inject(WheelEvent{event.wheel.preciseY, mousePosition});
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // The scancode stands for the key's place, so the names stay the same under any keyboard
        // layout.
        return Input::Inject(
            KeyEvent{KeyName(event.key.keysym.scancode), event.type == SDL_KEYDOWN, event.key.repeat != 0});
    case SDL_TEXTINPUT: return Input::Inject(TextEvent{event.text.text});
    case SDL_WINDOWEVENT:
        // Releases that happen while another window has the focus never arrive here, and keys
        // would otherwise stay down.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            Input::Inject(ReleaseAllEvent{});
        return;
    default: return TranslateGamepad(event);
    }
}

void SdlInput::TranslateGamepad(const SDL_Event& event) {
    switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
        // Here `which` is a device index, but in the other gamepad events it is the instance id,
        // so the key has to be looked up. A controller that fails to open is left out, and its
        // events find no entry.
        if (SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which))
            gamepads[SDL_JoystickGetDeviceInstanceID(event.cdevice.which)] = std::make_unique<Gamepad>(controller);
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        // A controller that is gone sends no more releases. One that was never opened has nothing
        // to let go.
        if (gamepads.erase(event.cdevice.which) > 0)
            Input::Inject(ReleaseAllEvent{});
        break;
    case SDL_CONTROLLERAXISMOTION:
        if (const auto gamepad = gamepads.find(event.caxis.which); gamepad != gamepads.end())
            gamepad->second->MoveAxis(event.caxis);
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        // SDL knows more buttons than are named, such as paddles; those are skipped. The state is
        // 1 when pressed and 0 when released.
        if (event.cbutton.button < gamepadButtonNames.size())
            Input::Inject(GamepadEvent{gamepadButtonNames[event.cbutton.button], {event.cbutton.state, 0}});
        break;
    }
}

void SdlInput::UpdateTextEntry() {
    // Stores the new state and compares it with the old, so SDL is called only on a change. Below,
    // `enteringText` is already the new state.
    if (std::exchange(enteringText, Input::IsEnteringText()) == Input::IsEnteringText())
        return;
    if (enteringText)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

} // namespace ironhold
