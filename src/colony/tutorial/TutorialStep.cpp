/*
 * Gives tutorial steps their shared effects: a pulsing control, a hint pinned to a control, a
 * title that fades in and out, and a camera look. Pulsing keeps one object and its resting scale
 * at a time, and whatever ends a pulse goes through `StopPulse`, which puts that scale back.
 */
#include "colony/tutorial/TutorialStep.h"

#include "characters/camera/PlayerCamera.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Text.h"
#include "hud/PlayerUIManager.h"

namespace ironhold {
namespace {

/// Each way.
constexpr float pulseSeconds = 0.6f;
// Counted from the start of a pulse. Growing and shrinking take 0.6 s each, which leaves 1.2 s at
// rest; a wait below 1.2 s would start a pulse before the last one had ended.
constexpr Seconds scaleWait{2.4f};

constexpr float titleFadeSeconds = 1;
constexpr float titleHoldSeconds = 2;
constexpr float lookSeconds = 2;

} // namespace

void TutorialStep::OnDisable() {
    StopAllRoutines();
    // Stopping the routines alone would leave the control at whatever size its tween had reached.
    StopPulse();
}

void TutorialStep::ScaleObjectPeriodically(Object& obj) {
    // Must come before the scale is read. An object caught at the height of its pulse, at 1.2,
    // would otherwise take that as its resting scale and grow to 1.44.
    StopPulse();
    scaleObj = obj;
    scaleFrom = obj.LocalScale();
    pulse = StartRoutine(Pulse());
}

Routine TutorialStep::Pulse() {
    const Callback<> shrink{this, [this] { Tween::Scale(*scaleObj, scaleFrom, pulseSeconds).With(Ease::OutQuad); }};
    while (scaleObj) {
        Tween::Scale(*scaleObj, scaleFrom * TutorialHint::pulseScale, pulseSeconds)
            .With(Ease::OutQuad)
            .OnComplete(shrink);
        co_await scaleWait;
    }
}

void TutorialStep::StopPulse() {
    pulse.Stop();
    if (Object* pulsed = std::exchange(scaleObj, nullptr).Get()) {
        // The screen's other tweens must finish, or its bars and pictures would stop half way.
        Tween::Cancel(*pulsed);
        // After the cancel, since a tween still running would write over it.
        pulsed->SetLocalScale(scaleFrom);
    }
}

void TutorialStep::PinTextToObject(Object& obj, bool onTop) {
    // Kept even when the step has no hint, so `PointedControl` still answers.
    pointedControl = obj;
    if (hint)
        hint->PinTo(obj, onTop);
}

void TutorialStep::Unpin() {
    pointedControl = nullptr;
    if (hint)
        hint->Unpin();
}

void TutorialStep::ShowTitle(Callback<> onGone) {
    const auto fadeOut = [this, onGone = std::move(onGone)] {
        PlayerUIManager::FadeText(*titleText, 0, titleFadeSeconds, Ease::OutQuad, onGone, titleHoldSeconds);
    };
    PlayerUIManager::FadeText(*titleText, 1, titleFadeSeconds, Ease::OutQuad, {this, fadeOut});
}

void TutorialStep::LookAt(Object& target, Callback<> onFinished) {
    // Without a camera the callback runs at once, so a step that waits for it still goes on.
    if (PlayerCamera* camera = PlayerCamera::Main())
        camera->AddEvent({.target = target, .eventTime = lookSeconds, .onFinished = std::move(onFinished)});
    else
        onFinished();
}

} // namespace ironhold
