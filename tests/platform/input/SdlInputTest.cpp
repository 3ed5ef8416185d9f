/*
 * Feeds hand-made SDL events through the translator and an enabled action map, and compares the
 * values the actions report after one frame with those expected from the keys, the pad button and
 * the mouse.
 */
#include "platform/input/SdlInput.h"

#include "engine/input/ActionMap.h"
#include "support/TestApp.h"

#include <SDL2/SDL.h>

namespace ironhold {
namespace {

TEST(SdlInputTest, WindowEventsReachActionsInPixelsWithYUp) {
    TestApp app;
    SdlInput translator;
    ActionMap& map = ActionMap::Find("Player");
    map.SetMode("TopDown");
    map.Enable();
    std::map<std::string, Vec2> performed;
    for (const char* action : {"Movement", "Rotation", "Pause", "Reload"})
        map.OnPerformed(action).Subscribe(
            &app.owner, [&, action](const ActionContext& context) { performed[action] = context.value; });

    // The window is measured in units of two pixels, so its 640 by 360 stand for 1280 by 720. The
    // mouse at (160, 90) is at pixel (320, 180) from the top, which is 720 - 180 = 540 from the
    // bottom.
    const Vec2 halfDensityWindow{640, 360};
    for (const SDL_Event& event : {SDL_Event{.cbutton = {SDL_CONTROLLERBUTTONDOWN, 0, 0, SDL_CONTROLLER_BUTTON_X, 1}},
                                   SDL_Event{.key = {.type = SDL_KEYDOWN, .keysym = {SDL_SCANCODE_W}}},
                                   SDL_Event{.key = {.type = SDL_KEYDOWN, .keysym = {SDL_SCANCODE_ESCAPE}}},
                                   SDL_Event{.motion = {.type = SDL_MOUSEMOTION, .x = 160, .y = 90}}})
        translator.Translate(event, halfDensityWindow);
    app.StepFrames();

    const std::map<std::string, Vec2> expected{
        {"Movement", {0, 1}}, {"Rotation", {320, 540}}, {"Pause", {1, 0}}, {"Reload", {1, 0}}};
    EXPECT_EQ(performed, expected);
}

} // namespace
} // namespace ironhold
