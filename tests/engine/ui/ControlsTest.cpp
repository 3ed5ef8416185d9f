/*
 * Drives the user interface through injected touches, keys, wheel and gamepad input and checks
 * what the controls report. Each test builds its controls on the fixture's screen, sends input and
 * steps frames so that it is processed, then compares counters, recorded events or the texts on
 * screen. Callbacks are owned by the app's owner object, so they keep working when the control
 * that raised them is destroyed or hidden. Positions are pixels on a display of 1280 by 720 with y
 * pointing up.
 */
#include "engine/ui/Ui.h"
#include "support/Matchers.h"
#include "support/Taps.h"

namespace ironhold {
namespace {

using testing::ElementsAre;

// Records the order of its pointer events and the sum of its drag movements, so a test can tell
// whether another finger got through to it.
struct Pad : Component, PointerHandler {
    void OnPointerDown(const Pointer&) override { events += "down "; }
    void OnDrag(const Pointer& pointer) override { travel += pointer.delta; }
    void OnEndDrag(const Pointer&) override { events += "end "; }
    void OnPointerUp(const Pointer&) override { events += "up "; }

    std::string events;
    Vec2 travel;
};

struct UiControls : testing::Test {
    // Buttons that pass through here share one counter, so a test checks the total and not which
    // button was clicked.
    Ui Counted(Ui button) {
        return button.OnClick({&app.owner, [this] { ++clicks; }});
    }
    // Steps a frame after each event, so that successive phases of one finger are handled in
    // separate frames.
    void Touch(std::int64_t finger, PointerPhase phase, Vec2 pixel) {
        Input::Inject(TouchEvent{finger, phase, pixel});
        app.StepFrames();
    }

    static constexpr Vec2 middle{640, 360};
    TestApp app;
    Ui screen = Ui::Screen(Object::Create("Screen"));
    int clicks = 0;
};

TEST_F(UiControls, AButtonClicksWhenLiftedOnItAndUnlocked) {
    Button& button = Counted(screen.Button("Go")).Get<Button>();
    int sounds = 0;
    UiSystem::OnControlUsed().Subscribe(&app.owner, [&](Control&) { ++sounds; });

    TapText(app, "Go");
    // Neither leaving the button before lifting nor arriving from elsewhere is a click; the press
    // must begin and end on it.
    Swipe(app, middle, {10, 10});
    Swipe(app, {10, 10}, middle);
    Touch(0, PointerPhase::Down, middle);
    EXPECT_TRUE(button.IsPressed());
    // A cancelled touch releases the button without clicking it.
    Touch(0, PointerPhase::Cancel, middle);
    EXPECT_FALSE(button.IsPressed());
    button.interactable = false;
    TapAt(app, middle);

    EXPECT_FALSE(TryTap(app, button));
    // Only the first tap counted; the swipes, the cancelled touch and the taps while locked added
    // neither click nor sound.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(sounds, 1);
}

TEST_F(UiControls, AButtonMayDestroyItsScreen) {
    screen.Button("Close").OnClick({&app.owner, [this] { screen.GetObject().DestroyNow(); }});
    TapText(app, "Close");
    // The click destroyed the button and everything around it while its own event was being
    // handled. No remains may be hit afterwards.
    EXPECT_EQ(UiSystem::HitTest(middle), nullptr);
}

TEST_F(UiControls, WhatCoversAButtonBlocksItUnlessHiddenOrLocked) {
    // The cover has order 1 and so lies above the button's screen, although that one is created
    // later.
    const Ui cover = Ui::Screen(Object::Create("Cover"), 1).Dimmer().Group();
    const Object& button = Counted(Ui::Screen(Object::Create("Newer")).Button("Go")).GetObject();
    CanvasGroup& group = cover.Get<CanvasGroup>();
    EXPECT_FALSE(TryTap(app, button));
    TapAt(app, middle);
    EXPECT_EQ(clicks, 0);

    // Three ways to let the tap through, one click each: the cover is invisible, its group is
    // locked, or it is cut down to 60 by 200 and leaves part of the button free.
    group.alpha = 0;
    Tap(app, button);
    group.alpha = 1;
    group.interactable = false;
    Tap(app, button);
    group.interactable = true;
    cover.Size(60, 200);
    Tap(app, button);
    EXPECT_EQ(clicks, 3);
}

TEST_F(UiControls, EachFingerStaysWithTheControlThatItBeganOn) {
    // Spans the left half of the screen, so (100, 360) and (50, 50) both lie on it.
    Pad& pad = screen.Child().Span(Anchor::bottomLeft, Anchor::top).Touchable().Add<Pad>();
    const Ui fire = screen.TouchButton("fire", "<Gamepad>/buttonSouth").At(Anchor::right).Group();
    std::vector<float> sent;
    Input::OnControlChanged().Subscribe(&app.owner, [&](const ControlChange& change) {
        if (change.path == "<Gamepad>/buttonSouth")
            sent.push_back(change.value.x);
    });

    const Vec2 onFire{1240, 360};
    Touch(1, PointerPhase::Down, {100, 360});
    Touch(2, PointerPhase::Down, onFire);
    // Begins on the pad while finger 1 holds it, and adds neither an event nor any travel.
    Swipe(app, {50, 50}, {90, 90}, 2, 3);
    // Finger 1 ends over the fire button but still belongs to the pad, which gets the whole way:
    // 1240 - 100 = 1140. The fire button, held by finger 2, is not released by it.
    Touch(1, PointerPhase::Move, onFire);
    Touch(1, PointerPhase::Up, onFire);
    EXPECT_EQ(pad.events, "down end up ");
    EXPECT_THAT(pad.travel, IsNear(Vec2{1140, 0}));
    EXPECT_THAT(sent, ElementsAre(1));

    // A control that is hidden under a finger must not stay held.
    fire.Get<CanvasGroup>().alpha = 0;
    app.StepFrames(2);
    EXPECT_THAT(sent, ElementsAre(1, 0));
}

TEST_F(UiControls, AGroupKeepsOneToggleOnAndSwitchesOffLockedOnes) {
    const Ui tabs = screen.Tabs();
    std::vector<std::string> changes;
    for (const std::string name : {"A", "B"})
        tabs.Tab(name, {}, name == "A").Get<Toggle>().onValueChanged.Subscribe(&app.owner, [&, name](bool on) {
            changes.push_back(name + (on ? " on" : " off"));
        });
    // Finds the first toggle, A. Locking it stops taps, but the group must still be able to switch
    // it off when B goes on.
    tabs.Get<Toggle>().interactable = false;
    TapText(app, "B");
    // A second tap on the toggle that is on changes nothing, since the group would be left with
    // none.
    TapText(app, "B");
    EXPECT_THAT(changes, ElementsAre("A off", "B on"));

    const Toggle& alone = screen.Toggle("Audio", true).At(Anchor::top).Get<Toggle>();
    Tap(app, alone);
    EXPECT_FALSE(alone.IsOn());
}

TEST_F(UiControls, ADropdownPicksAnOptionOrClosesUnchanged) {
    Dropdown& dropdown = screen.Dropdown({"Low", "Medium", "High"}).At(Anchor::bottom).Get<Dropdown>();
    std::vector<int> picks;
    dropdown.onValueChanged.Subscribe(&app.owner, [&](int index) { picks.push_back(index); });

    Tap(app, dropdown);
    // A tap outside the open list closes it without reporting a pick.
    TapAt(app, {10, 700});
    EXPECT_FALSE(dropdown.IsOpen());
    Tap(app, dropdown);
    TapText(app, "High");
    EXPECT_THAT(picks, ElementsAre(2));
    // The options are gone from the screen again, and the control shows the chosen one.
    EXPECT_THAT(ScreenTexts(), ElementsAre("High"));
}

TEST_F(UiControls, AFieldEditsWholeCharactersAndEndsBeforeTheNextClick) {
    const Ui column = screen.Column();
    InputField& field = column.InputField("Name", 6).Get<InputField>();
    std::string name;
    std::string accepted;
    field.onEndEdit.Subscribe(&app.owner, [&](const std::string& text) { name = text; });
    column.Button("Done").OnClick({&app.owner, [&] { accepted = name; }});

    Tap(app, field);
    // While the field is empty its placeholder stays visible, even during editing.
    EXPECT_THAT(ScreenTexts(), ElementsAre("Name", "Done"));
    EXPECT_TRUE(Input::IsEnteringText());
    // The line break and the invalid byte are dropped. The limit of 6 counts characters and not
    // bytes, so "<b>ëЖ€" fits and the rest is cut off. Backspace then removes the three bytes of
    // the euro sign together.
    Input::Inject(TextEvent{"<b>\n\xFF"
                            "ëЖ€ and more"});
    Input::Inject(KeyEvent{"backspace"});
    TapText(app, "Done");

    // The button copies the name that the end of editing stores, so this holds only if editing
    // ends before the click is delivered.
    EXPECT_EQ(accepted, "<b>ëЖ");
    EXPECT_THAT(ScreenTexts(), ElementsAre("<b>ëЖ", "Done"));
    EXPECT_FALSE(Input::IsEnteringText());
}

TEST_F(UiControls, AListScrollsByDragAndWheelAndClipsItsTouches) {
    const Ui list = screen.ScrollGrid({300, 60}).Padding(0, 0).Spacing(0);
    const ScrollView& view = list.Parent().Size(300, 240).Get<ScrollView>();
    for (int i = 0; i < 10; ++i)
        Counted(list.Button("Item"));
    const Object& last = *list.GetObject().Children().back();
    // The window is 240 high around y = 360, so it reaches down to 240. A touch at 200 lies below
    // it and must not hit the rows that are clipped there.
    EXPECT_EQ(UiSystem::HitTest({640, 200}), nullptr);
    EXPECT_FALSE(UiSystem::FindTapPoint(last));

    Swipe(app, middle, middle + Vec2{0, 100}, 5);
    EXPECT_EQ(clicks, 0);
    EXPECT_GE(view.offset, 100);
    const float released = view.offset;
    // The list coasts on after the finger lifts, up to its end: 10 rows of 60 make 600, less the
    // 240 in view leaves 360.
    app.StepSeconds(3);
    EXPECT_GT(view.offset, released);
    EXPECT_LE(view.offset, 360);

    Input::Inject(WheelEvent{50, middle});
    app.StepFrames();
    EXPECT_EQ(view.offset, 0);
    // Back at offset 0 the last row is clipped again, so the tap has to scroll to it first.
    Tap(app, last);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiControls, TheFocusStepsToTheNearestControlThatCouldBePressedThatWay) {
    int sounds = 0;
    UiSystem::OnControlUsed().Subscribe(&app.owner, [&](Control&) { ++sounds; });
    std::string pressed;
    const auto add = [&](std::string_view name, Vec2 at) {
        const std::string label{name};
        return screen.Button(name).Width(160).At(Anchor::center, at).OnClick({&app.owner, [&pressed, label] {
                                                                                  pressed += label + " ";
                                                                              }});
    };
    add("West", {-300, 120});
    add("Middle", {0, 120});
    add("East", {300, 120});
    // This and the next two cannot be pressed, being hidden, locked or fully transparent, so the
    // focus must pass over them.
    add("Hidden", {0, -120}).Hidden();
    add("Locked", {-300, -120}).Get<Button>().interactable = false;
    add("Faded", {150, -120}).Group(0);
    add("South", {300, -120});
    // Below the middle, but a hold-only control, as the HUD's are.
    screen.TouchButton("fire", "<Gamepad>/rightTrigger").At(Anchor::center, {0, -300});

    // The first push only shows the focus, in the middle of what can take it.
    PressPad(app, "dpadLeft");
    EXPECT_EQ(FocusedText(), "Middle");
    // Straight below the middle there are only a hidden button and a hold-only one, and the nearer
    // one to the right is transparent, which leaves South.
    PressPad(app, "dpadDown");
    EXPECT_EQ(FocusedText(), "South");
    PressPad(app, "dpadDown");
    EXPECT_EQ(FocusedText(), "South");
    PressPad(app, "dpadUp");
    EXPECT_EQ(FocusedText(), "East");
    Input::Inject(GamepadEvent{"leftStick", {-0.9f, 0.1f}});
    app.StepFrames();
    // The stick is still pushed left, so this is no new push, and the focus moves once and not on
    // to West.
    Input::Inject(GamepadEvent{"leftStick", {-0.8f, 0.0f}});
    app.StepFrames();
    EXPECT_EQ(FocusedText(), "Middle");
    Input::Inject(GamepadEvent{"leftStick", {}});
    Input::Inject(KeyEvent{"leftArrow"});
    app.StepFrames();
    EXPECT_EQ(FocusedText(), "West");
    // What lies right below is locked.
    PressPad(app, "dpadDown");
    EXPECT_EQ(FocusedText(), "South");

    PressPad(app, "buttonSouth");
    Input::Inject(KeyEvent{"enter"});
    app.StepFrames();
    EXPECT_EQ(pressed, "South South ");
    // Pressing makes a sound, moving the focus does not.
    EXPECT_EQ(sounds, 2);

    // A touch hides the focus, and the next push brings it back where it was.
    TapAt(app, {20, 20});
    EXPECT_EQ(UiSystem::Focused(), nullptr);
    // With the focus hidden there is nothing for the button to press.
    PressPad(app, "buttonSouth");
    EXPECT_EQ(pressed, "South South ");
    PressPad(app, "dpadRight");
    EXPECT_EQ(FocusedText(), "South");
}

TEST_F(UiControls, ADialogTakesTheFocusAndTheBackButtonAndAListFollowsIt) {
    const Ui list = screen.ScrollGrid({300, 60}).Padding(0, 0).Spacing(0);
    const ScrollView& view = list.Parent().Size(300, 240).Get<ScrollView>();
    for (int i = 0; i < 10; ++i)
        Counted(list.Button(fmt::format("Item {}", i)));
    // More pushes than needed: the first only shows the focus, and those after the last row leave
    // it there.
    for (int i = 0; i < 10; ++i)
        PressPad(app, "dpadDown");
    EXPECT_EQ(FocusedText(), "Item 9");
    // The list has scrolled along to keep the focused row in view.
    EXPECT_GT(view.offset, 300);
    PressPad(app, "buttonSouth");
    EXPECT_EQ(clicks, 1);
    // Nothing here leaves the screen, so B goes on to the actions.
    PressPad(app, "buttonEast");
    EXPECT_EQ(clicks, 1);

    const Ui dialog = Ui::Screen(Object::Create("Dialog"), 1).Dialog("Sure?");
    const Ui buttons = dialog.Row();
    int answers = 0;
    buttons.PlainButton("Cancel").GoesBack().OnClick(
        {&app.owner, [&] { dialog.Parent().GetObject().SetActive(false); }});
    buttons.Button("Go").OnClick({&app.owner, [&] { ++answers; }});
    app.StepFrames();
    // The focus was on a row of the list, which the dialog now covers, so it is dropped until the
    // next push.
    EXPECT_EQ(UiSystem::Focused(), nullptr);
    PressPad(app, "dpadUp");
    EXPECT_THAT(FocusedText(), testing::AnyOf("Cancel", "Go"));
    // Leads to "Go" from either button, since there is nothing further to the right of it.
    PressPad(app, "dpadRight");
    EXPECT_EQ(FocusedText(), "Go");
    PressPad(app, "buttonSouth");
    EXPECT_EQ(answers, 1);
    // The back button presses the control marked with GoesBack, wherever the focus is; here it is
    // on "Go".
    PressPad(app, "buttonEast");
    EXPECT_FALSE(dialog.GetObject().IsActiveInHierarchy());
    // The focus follows back to the list by itself.
    EXPECT_THAT(FocusedText(), testing::StartsWith("Item"));
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace ironhold
