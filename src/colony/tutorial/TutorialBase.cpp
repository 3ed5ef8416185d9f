/*
 * Runs a tutorial as a row of steps, of which one is active at a time. StartTutorial closes the
 * exits and enters the first step; from then on OnFrame asks the current step whether it is met
 * and moves on when it is. Beside this a routine watches for a step that can no longer be met.
 * Both ways out go through End, which opens the exits again and tells the TutorialManager.
 */
#include "colony/tutorial/TutorialBase.h"

#include "characters/player/Player.h"
#include "colony/tutorial/TutorialManager.h"
#include "engine/base/Time.h"
#include "engine/ui/Ui.h"
#include "raid/exits/Exit.h"
#include "services/Analytics.h"
#include "services/Dialogs.h"

namespace ironhold {
namespace {

constexpr Seconds deadEndCheckInterval{0.5f};
/// Longer than a screen takes to fill, a button stays busy or a reload lasts.
constexpr double deadEndSeconds = 4;
constexpr float deadEndNoticeSeconds = 6;

constexpr float titleSize = 92;
constexpr float titleTilt = 3;
constexpr Vec2 titleOffset{0, 105};

} // namespace

Object& TutorialBase::CreateStepObject(std::string_view name, int sortOrder) {
    Object& object = GetObject().CreateChild(name);
    Ui::Screen(object, sortOrder).Hidden();
    return object;
}

void TutorialBase::WireStep(TutorialStep& step, HintText hint, std::string_view title) {
    const Ui screen{step.GetObject()};
    if (!hint.text.empty())
        step.hint = TutorialHint::Build(screen, std::move(hint));
    // The title starts at alpha 0, so it stays unseen until something raises that.
    if (!title.empty())
        step.titleText = screen.Title(title)
                             .FontSize(titleSize)
                             .Tint(Theme::Get().accent)
                             .Alpha(0)
                             .At(Anchor::center, titleOffset)
                             .Rotate(titleTilt);
    steps.push_back(step);
}

// Needs at least one step, since EnterStep indexes the row without a check.
void TutorialBase::StartTutorial() {
    for (Exit* exit : World::FindAll<Exit>())
        exit->CloseExit();
    Analytics::LogEvent(AnalyticsEvent::tutorialBegin, {{"tutorial_id", TutorialID}});
    EnterStep();
    startTime = Time::Now();
    // Must follow EnterStep, which sets possibleTime: measured from its initial 0, the wait could
    // be over at once.
    StartRoutine(WatchForDeadEnd());
}

void TutorialBase::OnFrame() {
    // On the way to the main menu the player goes before the scene does.
    if (currentStep && Player::Local() && currentStep->CheckConditionMet())
        MoveToNextStep();
}

void TutorialBase::MoveToNextStep() {
    // With three steps, leaving the one at index 2 makes the index 3, which ends the tutorial.
    if (++stepIndex < steps.size()) {
        Analytics::LogEvent("tutorial_step", {{"tutorial_id", TutorialID},
                                              {"tutorial_step_index", static_cast<std::int64_t>(stepIndex)}});
        currentStep->GetObject().SetActive(false);
        EnterStep();
        return;
    }
    End();
    Analytics::LogEvent(AnalyticsEvent::tutorialComplete,
                        {{"tutorial_id", TutorialID}, {"time_taken", Time::Now() - startTime}});
}

void TutorialBase::EnterStep() {
    // Gives each step the full time, whatever its predecessor had used up.
    possibleTime = Time::Now();
    currentStep = steps[stepIndex];
    currentStep->GetObject().SetActive(true);
    currentStep->Init();
}

// Every success restarts the count, so only an unbroken run of failures ends the loop: last
// possible at 10 s, a step is given up at about 14 s, after some eight checks.
Routine TutorialBase::WatchForDeadEnd() {
    while (Time::Now() - possibleTime < deadEndSeconds) {
        co_await deadEndCheckInterval;
        // Without a player the step isn't asked, and the time doesn't count against it.
        if (!Player::Local() || currentStep->CanBeMet())
            possibleTime = Time::Now();
    }
    Log::Info("Passing over the rest of the tutorial {}: {} cannot be done", TutorialID, currentStep->GetName());
    DialogQueue::Banners().Show({.label = "Brannock",
                                 .title = "Never mind, boss",
                                 .body = "We lack what this lesson takes. You'll pick it up as you go.",
                                 .seconds = deadEndNoticeSeconds});
    // Ending here logs no completion event, unlike MoveToNextStep.
    End();
}

void TutorialBase::End() {
    for (Exit* exit : World::FindAll<Exit>())
        exit->OpenExit();
    TutorialManager::CurrentTutorialFinished();
}

} // namespace ironhold
