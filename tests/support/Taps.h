#pragma once

#include "engine/input/Input.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "support/TestApp.h"

// Works the interface as a player does, through real input. Each of these steps the app.

namespace ironhold {

inline void TapAt(TestApp& app, Vec2 pixel, std::int64_t finger = 0) {
    app.MakeCurrent();
    for (const PointerPhase phase : {PointerPhase::Down, PointerPhase::Up}) {
        Input::Inject(TouchEvent{finger, phase, pixel});
        app.StepFrames();
    }
}

/// Scrolls `target` into view and taps it. False, and no tap, when no finger could press it.
[[nodiscard]] inline bool TryTap(TestApp& app, const Object& target) {
    app.MakeCurrent();
    const Element* element = target.Get<Element>();
    if (ScrollView* list = element && target.IsActiveInHierarchy() ? target.GetInParents<ScrollView>() : nullptr)
        list->Reveal(*element);
    const std::optional<Vec2> pixel = UiSystem::FindTapPoint(target);
    if (pixel)
        TapAt(app, *pixel);
    return pixel.has_value();
}

[[nodiscard]] inline bool TryTap(TestApp& app, const Component& target) {
    return TryTap(app, target.GetObject());
}

/// Fails the test when `target` is hidden, locked or covered.
inline void Tap(TestApp& app, const Object& target) {
    const std::string name = target.name;
    EXPECT_TRUE(TryTap(app, target)) << '"' << name << "\" cannot be tapped";
}

inline void Tap(TestApp& app, const Component& target) {
    Tap(app, target.GetObject());
}

/// What the current app's screens say, without tags.
inline std::vector<std::string> ScreenTexts() {
    std::vector<std::string> texts;
    for (const Text* text : UiSystem::VisibleTexts())
        texts.push_back(text->PlainText());
    return texts;
}

/// Taps the frontmost control that reads `label`, and fails the test when there is none.
inline void TapText(TestApp& app, std::string_view label) {
    app.MakeCurrent();
    const std::vector<Text*> texts = UiSystem::VisibleTexts();
    for (auto text = texts.rbegin(); text != texts.rend(); ++text)
        if ((*text)->PlainText() == label && TryTap(app, **text))
            return;
    ADD_FAILURE() << "Nothing to tap reads \"" << label << "\" among " << testing::PrintToString(ScreenTexts());
}

/// Presses, moves over `frames` frames, and lifts.
inline void Swipe(TestApp& app, Vec2 from, Vec2 to, int frames = 10, std::int64_t finger = 0) {
    app.MakeCurrent();
    for (int frame = 0; frame <= frames; ++frame) {
        const Vec2 pixel = Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames));
        Input::Inject(TouchEvent{finger, frame == 0 ? PointerPhase::Down : PointerPhase::Move, pixel});
        app.StepFrames();
    }
    Input::Inject(TouchEvent{finger, PointerPhase::Up, to});
    app.StepFrames();
}

/// Taps an input field, types, and presses Enter.
inline void TypeInto(TestApp& app, const Component& field, std::string text) {
    Tap(app, field);
    Input::Inject(TextEvent{std::move(text)});
    Input::Inject(KeyEvent{"enter", true});
    Input::Inject(KeyEvent{"enter", false});
    app.StepFrames();
}

/// Presses a gamepad's button, such as "dpadDown" or "buttonSouth", and lets it go, as the window reports them.
inline void PressPad(TestApp& app, std::string_view control) {
    app.MakeCurrent();
    for (const float pressure : {1.0f, 0.0f}) {
        Input::Inject(GamepadEvent{std::string{control}, {pressure, 0}});
        app.StepFrames();
    }
}

/// What the control with the focus reads, or nothing while no focus shows.
inline std::string FocusedText() {
    const Control* control = UiSystem::Focused();
    const Text* text = control ? control->GetObject().GetInChildren<Text>() : nullptr;
    return text ? text->PlainText() : "";
}

/// Moves the focus with the D-pad, as a player would, towards the nearest control that reads `label` and could be
/// pressed, until it has the focus. Fails the test when it cannot get there.
inline void PadTo(TestApp& app, std::string_view label) {
    bool stuck = false;
    for (int step = 0; step < 16; ++step) {
        if (FocusedText() == label)
            return;
        const Control* focused = UiSystem::Focused();
        if (!focused) {
            PressPad(app, "dpadDown");
            continue;
        }
        const Vec2 from = focused->GetObject().Get<Element>()->ScreenRect().Center();
        std::optional<Vec2> way;
        for (const Text* text : UiSystem::VisibleTexts()) {
            const Control* control = text->GetObject().GetInParents<Control>();
            if (text->PlainText() != label || !control || !UiSystem::FindTapPoint(control->GetObject()))
                continue;
            const Vec2 to = control->GetObject().Get<Element>()->ScreenRect().Center() - from;
            if (!way || glm::length(to) < glm::length(*way))
                way = to;
        }
        if (!way)
            break;
        // The way that it mostly lies, and the other one where that leads nowhere.
        const bool across = (std::abs(way->x) > std::abs(way->y)) != stuck;
        PressPad(app, across ? (way->x > 0 ? "dpadRight" : "dpadLeft") : (way->y > 0 ? "dpadUp" : "dpadDown"));
        stuck = UiSystem::Focused() == focused && !stuck;
    }
    ADD_FAILURE() << "The D-pad cannot reach \"" << label << "\" from \"" << FocusedText() << "\" among "
                  << testing::PrintToString(ScreenTexts());
}

} // namespace ironhold
