// The HUD's visibility, the pause menu, the start sequence and the countdown.

#include "hud/PlayerUIManager.h"

#include "characters/controls/AimControlManager.h"
#include "core/menus/LoadingScreenUI.h"
#include "core/util/Colors.h"
#include "engine/base/Time.h"
#include "engine/input/ActionMap.h"
#include "engine/render/Camera.h"
#include "engine/ui/Ui.h"
#include "hud/widgets/PromptUI.h"
#include "raid/match/NetworkMatchManager.h"
#include "raid/prompts/LevelStartUI.h"

namespace ironhold {
namespace {

// Counted from the moment Ready turns true, not from the start of loading, so it adds to any wait
// for the exit.
constexpr Seconds loadingScreenTime{1};
constexpr Seconds levelBannerTime{4};
/// From here on the countdown is red.
constexpr int urgentSeconds = 30;

struct HudEvents {
    Event<> onUIReady;
    Event<> onMatchTimedOut;
};

ActionMap& Actions() {
    return ActionMap::Find("Player");
}

// Minutes carry no padding and seconds take two digits: 95 gives 1:35 and 5 gives 0:05. The colour
// changes below the limit, so 30 is still light and 29 is not.
void ShowTime(Text& text, int seconds) {
    text.text = fmt::format("{}:{:02}", seconds / 60, seconds % 60);
    text.color = seconds < urgentSeconds ? Colors::disabledColor : Theme::Get().light;
}

} // namespace

Event<>& PlayerUIManager::OnUIReady() {
    return App::Static<HudEvents>().onUIReady;
}

Event<>& PlayerUIManager::OnMatchTimedOut() {
    return App::Static<HudEvents>().onMatchTimedOut;
}

void PlayerUIManager::FadeText(Text& text, float targetAlpha, float targetTime, Ease ease, Callback<> onComplete,
                               float delay) {
    text.FadeTo(targetAlpha, targetTime).With(ease).After(delay).OnComplete(std::move(onComplete));
}

// Visibility and pause

void PlayerUIManager::OnCreate() {
    Singleton::OnCreate();
    SetSecondaryGuns();
    HideWeaponActions();
    UpdateVisibility();
}

void PlayerUIManager::OnFirstFrame() {
    promptUI->Init({this, &PlayerUIManager::OnPromptClosed});
    Actions().OnPerformed("Pause").Subscribe(this, [this](const ActionContext&) {
        // The world does not wait, so the controls can be taken away behind an open menu, which must still close.
        if (Actions().IsEnabled() || pauseMenu->IsActiveSelf())
            OnPauseInput();
    });
    Actions().Enable();
}

void PlayerUIManager::OnDestroy() {
    // The action map is shared by name, so a HUD that is not the registered one must leave it
    // enabled.
    if (Registered() == this)
        Actions().Disable();
}

void PlayerUIManager::ShowUI() {
    uiWanted = true;
    UpdateVisibility();
}

void PlayerUIManager::HideUI() {
    uiWanted = false;
    UpdateVisibility();
}

// Derives everything from uiWanted and whether the menu is open, so a change of either must be
// followed by a call here. The pause button depends on the menu alone and stays while HideUI is in
// force.
void PlayerUIManager::UpdateVisibility() {
    const bool paused = pauseMenu->IsActiveSelf();
    const bool shown = uiWanted && !paused;
    ui->alpha = shown ? 1 : 0;
    if (shown)
        ShowTouchControls();
    else
        HideTouchControls();
    pauseButton->color = paused ? Colors::clear : Color{};
    pauseButton->raycastTarget = !paused;
}

void PlayerUIManager::ShowTouchControls() {
    touchControls->alpha = 1;
    touchControls->interactable = true;
}

void PlayerUIManager::HideTouchControls() {
    touchControls->alpha = 0;
    touchControls->interactable = false;
}

void PlayerUIManager::ShowLoading() {
    loadingScreen->ShowLoading();
}

/// Also while the HUD is hidden, or a switch made behind the pause menu would leave the wrong aim control.
void PlayerUIManager::UpdateCameraView() {
    aimControlManager->UpdateCameraView();
}

void PlayerUIManager::OnPauseInput() {
    // Toggled first, because UpdateVisibility reads the menu's state.
    pauseMenu->SetActive(!pauseMenu->IsActiveSelf());
    UpdateVisibility();
}

// Start sequence and countdown

void PlayerUIManager::LoadingFinished(Ref<Object> player) {
    playerCamera = Camera::Main();
    playerTransform = player;
    StartRoutine(RunStartSequence());
}

bool PlayerUIManager::Ready() const {
    const NetworkMatchManager* raid = NetworkMatchManager::Current();
    return !raid || !raid->GetExitName().empty();
}

Routine PlayerUIManager::RunStartSequence() {
    while (!Ready())
        co_await NextFrame{};
    co_await loadingScreenTime;
    loadingScreen->LoadingFinished();
    levelStartUI->ShowLevelStartUI();
    PeekResources();
    co_await levelBannerTime;
    OnUIReady().Raise();
    SetupExitUI();
}

void PlayerUIManager::StartMatchTimeoutCountdown(float seconds) {
    matchCountdown->SetActive(true);
    // Only the field is clamped. CountDown gets the raw value, and a negative one yields no steps
    // there.
    matchOverSecondsLeft = std::max(seconds, 0.0f);
    // A countdown still running would go on writing the same text and raise the time-out a second
    // time.
    matchTimerCountdown.Stop();
    matchTimerCountdown = StartRoutine(CountDown(seconds));
}

Routine PlayerUIManager::CountDown(float seconds) {
    // Whole steps are counted, since thousands of subtractions would drift.
    const int stepsPerSecond = RoundToInt(1 / Time::physicsStep);
    // Matches no real second, so the first pass always writes the text.
    int shown = -1;
    for (int stepsLeft = static_cast<int>(std::ceil(seconds * static_cast<float>(stepsPerSecond))); stepsLeft > 0;) {
        // The step is taken off before the division, which rounds down. At 50 steps a second, 2.5
        // seconds make 125 steps: the first pass leaves 124 and shows 0:02, and the text next
        // changes at 99 steps, to 0:01.
        const int wholeSeconds = --stepsLeft / stepsPerSecond;
        matchOverSecondsLeft = static_cast<float>(stepsLeft) / static_cast<float>(stepsPerSecond);
        if (std::exchange(shown, wholeSeconds) != wholeSeconds)
            ShowTime(*matchCountdownTimer, wholeSeconds);
        co_await NextPhysicsStep{};
    }
    // A count of zero or less skips the loop and comes straight here. The frame's wait keeps the
    // event from being raised inside StartMatchTimeoutCountdown, and the text, not yet written in
    // that case, becomes 0:00.
    matchOverSecondsLeft = 0;
    co_await NextFrame{};
    ShowTime(*matchCountdownTimer, 0);
    OnMatchTimedOut().Raise();
}

} // namespace ironhold
