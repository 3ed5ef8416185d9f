/*
 * Feeds raw input events to the "Player" action map and checks which actions are performed, how
 * often and with what value. The fixture subscribes to the actions under test and records each
 * value, while a panel on the left of the screen gets the chance to claim pointers first. Most
 * tests inject a batch of events, step one frame and take the values recorded for one action.
 */
#include "engine/input/ActionMap.h"

#include "support/Matchers.h"
#include "support/TestApp.h"

namespace ironhold {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// An interface that covers the left of the screen.
struct LeftPanel final : InputReceiver {
    bool OnPointer(const PointerEvent& event) override {
        events.emplace_back(event.id, event.phase);
        // Each event is recorded, but only those left of x = 100 are claimed.
        return event.position.x < 100;
    }

    std::vector<std::pair<std::int64_t, PointerPhase>> events;
};

class ActionMapTest : public testing::Test {
protected:
    ActionMapTest() {
        for (const char* action : {"Movement", "Rotation", "Fire", "Reload", "EquipWeapon", "Confirm"})
            map.OnPerformed(action).Subscribe(&app.owner, [this, action](const ActionContext& context) {
                performed[action].push_back(context.value);
                lastControl = std::string{context.device} + " " + std::string{context.control};
            });
        map.Enable();
        Input::SetReceiver(&app.owner, panel);
    }

    /// Runs one frame with `events`, and gives the values that `action` was performed with.
    std::vector<Vec2> Frame(const std::string& action, std::initializer_list<InputEvent> events = {}) {
        for (const InputEvent& event : events)
            Input::Inject(event);
        app.StepFrames();
        // Taking the values also clears them, but for this action only. What other actions
        // performed in the meantime stays recorded until a call asks for them.
        return std::exchange(performed[action], {});
    }

    TestApp app;
    ActionMap& map = ActionMap::Find("Player");
    LeftPanel panel;
    std::map<std::string, std::vector<Vec2>> performed;
    std::string lastControl;
};

// Two keys together give a direction of length 1, not (1, 1). Letting go performs once more with
// zero, while a stick pushed by only 0.1 does not perform at all.
TEST_F(ActionMapTest, AStickPerformsEveryFrameAndOnceOnItsReturn) {
    const auto diagonal = IsNear(Normalized(Vec2{1, 1}));
    EXPECT_THAT(Frame("Movement", {KeyEvent{"w"}, KeyEvent{"d"}}), ElementsAre(diagonal));
    EXPECT_THAT(Frame("Movement"), ElementsAre(diagonal));
    EXPECT_THAT(Frame("Movement", {ReleaseAllEvent{}}), ElementsAre(Vec2{}));
    EXPECT_THAT(Frame("Movement", {GamepadEvent{"leftStick", {0.1f, 0}}}), IsEmpty());

    // Switching is not counted: one call undoes any number of the other.
    map.Disable();
    map.Disable();
    // The value arrives while the map is disabled. It is held, not lost, and performs once the map
    // is enabled.
    Input::SendValue("<Touch>/move", {0, -0.5f});
    EXPECT_THAT(Frame("Movement"), IsEmpty());
    map.Enable();
    EXPECT_THAT(Frame("Movement"), ElementsAre(Vec2{0, -0.5f}));
}

TEST_F(ActionMapTest, AButtonPerformsOncePerPress) {
    const auto pull = [](float pressure) { return GamepadEvent{"rightTrigger", {pressure, 0}}; };
    // The dip to 0.45 does not end the press begun at 0.6, so the pull to 1 is no new one. Only
    // the fall to 0 allows the second press.
    EXPECT_EQ(Frame("Fire", {pull(0.6f), pull(0.45f), pull(1), pull(0), pull(1)}).size(), 2u);
    // The value carries the number on the key, and the second down event for the held key does not
    // perform again.
    EXPECT_THAT(Frame("EquipWeapon", {KeyEvent{"2"}, KeyEvent{"2", true, true}}), ElementsAre(Vec2{2, 0}));

    // The map was enabled already, so one call of Disable has to undo two of Enable.
    map.Enable();
    map.Disable();
    EXPECT_THAT(Frame("Reload", {KeyEvent{"r"}}), IsEmpty());
    EXPECT_EQ(Frame("Confirm", {KeyEvent{"enter"}}).size(), 1u) << "It is bound to work always";
    map.Enable();
    // The key went down while the map was disabled, and neither enabling it nor the release may
    // perform the action late.
    EXPECT_THAT(Frame("Reload", {KeyEvent{"r", false}}), IsEmpty());
    Input::StartTextEntry();
    EXPECT_THAT(Frame("Reload", {KeyEvent{"r"}}), IsEmpty());
}

TEST_F(ActionMapTest, ADragPerformsOnceAndUnshaped) {
    // A delta of 0.1 arrives as it is, though a stick held that far is ignored, and it is used up
    // in one frame.
    Input::SendDelta("<Gamepad>/rightStick", {0.1f, 0});
    EXPECT_THAT(Frame("Rotation"), ElementsAre(Vec2{0.1f, 0}));
    EXPECT_THAT(Frame("Rotation"), IsEmpty());
}

TEST_F(ActionMapTest, AClickFiresUnlessTheInterfaceWantsIt) {
    const auto button = [](bool down, float x) { return MouseButtonEvent{MouseButton::Left, down, {x, 50}}; };
    // The press decides: one begun on the panel does not fire even if released outside it. A
    // release over the panel still ends a press begun outside, or the third event below would not
    // count as a second one.
    EXPECT_THAT(Frame("Fire", {button(true, 50), button(false, 500)}), IsEmpty());
    EXPECT_EQ(Frame("Fire", {button(true, 500), button(false, 50), button(true, 500)}).size(), 2u);
}

TEST_F(ActionMapTest, EachFingerMovesOnceAFrameAndIsCancelledWithTheFocus) {
    using enum PointerPhase;
    using testing::Pair;
    // Finger 1 moves twice, and only its later move is delivered, which puts it after that of
    // finger 2. Finger 2 is already up when everything is released, so only finger 1 is cancelled,
    // and its own late release is dropped.
    Frame("Fire", {TouchEvent{1, Down}, TouchEvent{2, Down}, TouchEvent{1, Move}, TouchEvent{2, Move},
                   TouchEvent{1, Move}, TouchEvent{2, Up}, ReleaseAllEvent{}, TouchEvent{1, Up}});
    EXPECT_THAT(panel.events,
                ElementsAre(Pair(1, Down), Pair(2, Down), Pair(2, Move), Pair(1, Move), Pair(2, Up), Pair(1, Cancel)));
}

TEST_F(ActionMapTest, TheMouseAimsOnlyFromAboveAndWhileItIsTheDeviceInUse) {
    EXPECT_THAT(Frame("Rotation", {MouseMoveEvent{{700, 300}}}), IsEmpty());
    EXPECT_EQ(map.DisplayName("Rotation"), "Q / E");
    map.SetMode("TopDown");
    // The value is the mouse position sent before the change of mode, and the E key adds no turn
    // of its own here.
    EXPECT_THAT(Frame("Rotation", {KeyEvent{"e"}}), ElementsAre(Vec2{700, 300}));
    EXPECT_EQ(lastControl, "Mouse position");
    EXPECT_EQ(map.DisplayName("Rotation"), "Mouse");

    EXPECT_THAT(Frame("Rotation", {GamepadEvent{"rightStick", {0, 1}}}), ElementsAre(IsNear(Vec2{0, 1})));
    // Centring the stick performs one zero. The mouse does not take over again until it is used.
    EXPECT_THAT(Frame("Rotation", {GamepadEvent{"rightStick", {}}}), ElementsAre(Vec2{}));
    EXPECT_EQ(map.DisplayName("Rotation"), "Right stick");
}

TEST_F(ActionMapTest, AKeyTurnsAlikeAtAnyFrameRateAndStopsOnRelease) {
    // As the player does: a goal ahead of the heading, which the heading eases toward.
    float heading = 0;
    float goal = 0;
    map.OnPerformed("Rotation").Subscribe(&app.owner, [&](const ActionContext& context) {
        // Zero is skipped because it would set the goal to the heading and so end the turn by
        // itself.
        if (context.value != Vec2{})
            goal = heading + 24 * context.value.x;
    });
    for (const int rate : {30, 60, 240}) {
        heading = goal = 0;
        for (const bool down : {true, false}) {
            Input::Inject(KeyEvent{"e", down});
            // Each pass lasts one second at any rate, as it takes `rate` steps of 1 / rate. The
            // first holds the key and the second has it up, and both must end at 150, so no easing
            // left over may carry the heading on.
            for (int frame = 0; frame < rate; ++frame) {
                app.Step(1.0f / rate);
                heading = Lerp(heading, goal, 8.0f / rate);
            }
            EXPECT_NEAR(heading, 150, 1) << rate << " frames a second";
        }
    }
}

} // namespace
} // namespace ironhold
