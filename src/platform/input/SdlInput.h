#pragma once

#include "engine/input/InputEvent.h"

#include <map>
#include <memory>

union SDL_Event;

namespace ironhold {

/// Turns SDL's events into the current app's input events. It lives within the life of SDL's video subsystem.
class SdlInput {
public:
    SdlInput();
    SdlInput(const SdlInput&) = delete;
    ~SdlInput();

    /// `windowSize` is in the window's own units, which on a high-density display are larger than pixels.
    void Translate(const SDL_Event& event, Vec2 windowSize);
    /// Shows or hides the on-screen keyboard as the interface has asked. Call it once a frame.
    void UpdateTextEntry();

private:
    struct Gamepad;

    void TranslateGamepad(const SDL_Event& event);

    std::map<int, std::unique_ptr<Gamepad>> gamepads;
    Vec2 mousePosition;
    bool enteringText = false;
};

} // namespace ironhold
