#include "engine/ui/Ui.h"
#include "support/Matchers.h"
#include "support/Taps.h"

namespace ironhold {
namespace {

using testing::ElementsAre;

struct Pad : Component, PointerHandler {
    void OnPointerDown(const Pointer&) override { events += "down "; }
    void OnDrag(const Pointer& pointer) override { travel += pointer.delta; }
    void OnEndDrag(const Pointer&) override { events += "end "; }
    void OnPointerUp(const Pointer&) override { events += "up "; }

    std::string events;
    Vec2 travel;
};

struct UiControls : testing::Test {
    Ui Counted(Ui button) {
        return button.OnClick({&app.owner, [this] { ++clicks; }});
    }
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
    Swipe(app, middle, {10, 10});
    Swipe(app, {10, 10}, middle);
    Touch(0, PointerPhase::Down, middle);
    EXPECT_TRUE(button.IsPressed());
    Touch(0, PointerPhase::Cancel, middle);
    EXPECT_FALSE(button.IsPressed());
    button.interactable = false;
    TapAt(app, middle);

    EXPECT_FALSE(TryTap(app, button));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(sounds, 1);
}

TEST_F(UiControls, AButtonMayDestroyItsScreen) {
    screen.Button("Close").OnClick({&app.owner, [this] { screen.GetObject().DestroyNow(); }});
    TapText(app, "Close");
    EXPECT_EQ(UiSystem::HitTest(middle), nullptr);
}

TEST_F(UiControls, WhatCoversAButtonBlocksItUnlessHiddenOrLocked) {
    const Ui cover = Ui::Screen(Object::Create("Cover"), 1).Dimmer().Group();
    const Object& button = Counted(Ui::Screen(Object::Create("Newer")).Button("Go")).GetObject();
    CanvasGroup& group = cover.Get<CanvasGroup>();
    EXPECT_FALSE(TryTap(app, button));
    TapAt(app, middle);
    EXPECT_EQ(clicks, 0);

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
    Swipe(app, {50, 50}, {90, 90}, 2, 3);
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
    tabs.Get<Toggle>().interactable = false;
    TapText(app, "B");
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
    TapAt(app, {10, 700});
    EXPECT_FALSE(dropdown.IsOpen());
    Tap(app, dropdown);
    TapText(app, "High");
    EXPECT_THAT(picks, ElementsAre(2));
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
    EXPECT_THAT(ScreenTexts(), ElementsAre("Name", "Done"));
    EXPECT_TRUE(Input::IsEnteringText());
    Input::Inject(TextEvent{"<b>\n\xFF"
                            "ëЖ€ and more"});
    Input::Inject(KeyEvent{"backspace"});
    TapText(app, "Done");

    EXPECT_EQ(accepted, "<b>ëЖ");
    EXPECT_THAT(ScreenTexts(), ElementsAre("<b>ëЖ", "Done"));
    EXPECT_FALSE(Input::IsEnteringText());
}

TEST_F(UiControls, AListScrollsByDragAndWheelAndClipsItsTouches) {
    const Ui list = screen.ScrollColumn().Padding(0, 0).Spacing(0);
    const ScrollView& view = list.Parent().Size(300, 240).Get<ScrollView>();
    for (int i = 0; i < 10; ++i)
        Counted(list.Button("Item"));
    const Object& last = *list.GetObject().Children().back();
    EXPECT_EQ(UiSystem::HitTest({640, 200}), nullptr);
    EXPECT_FALSE(UiSystem::FindTapPoint(last));

    Swipe(app, middle, middle + Vec2{0, 100}, 5);
    EXPECT_EQ(clicks, 0);
    EXPECT_GE(view.offset, 100);
    const float released = view.offset;
    app.StepSeconds(3);
    EXPECT_GT(view.offset, released);
    EXPECT_LE(view.offset, 360);

    Input::Inject(WheelEvent{50, middle});
    app.StepFrames();
    EXPECT_EQ(view.offset, 0);
    Tap(app, last);
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace ironhold
