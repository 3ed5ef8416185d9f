#include "hud/PlayerUIManager.h"

#include "characters/camera/PlayerCamera.h"
#include "characters/controls/AimControlManager.h"
#include "core/menus/LoadingScreenUI.h"
#include "core/util/Colors.h"
#include "engine/base/Time.h"
#include "engine/input/ActionMap.h"
#include "engine/render/Camera.h"
#include "engine/ui/Ui.h"
#include "hud/widgets/FillBar.h"
#include "hud/widgets/PromptUI.h"
#include "hud/widgets/ResourceHolder.h"
#include "raid/match/NetworkMatchManager.h"
#include "raid/prompts/LevelStartUI.h"

namespace ironhold {
namespace {

constexpr Seconds loadingScreenTime{1};
constexpr Seconds levelBannerTime{4};
constexpr Seconds exitUpdateTime{0.3f};
constexpr Seconds resourcesPeekTime{4};
constexpr float resourceTweenTime = 0.6f;
constexpr float colonyCounterY = -52;
/// From here on the countdown is red.
constexpr int urgentSeconds = 30;
constexpr Color berserkTint{1, 0, 0};

struct HudEvents {
    Event<> onUIReady;
    Event<> onMatchTimedOut;
};

ActionMap& Actions() {
    return ActionMap::Find("Player");
}

void ShowTime(Text& text, int seconds) {
    text.text = fmt::format("{}:{:02}", seconds / 60, seconds % 60);
    text.color = seconds < urgentSeconds ? Colors::disabledColor : Theme::Get().light;
}

/// How far to turn an arrow that points down the screen, counter-clockwise.
float PointerAngle(const Object& player, const Object& target) {
    const Vec3 way = Flat(target.Position() - player.Position());
    if (PlayerCamera::TopDownCamera())
        return SignedAngle(Vec2{0, -1}, Vec2{way.x, way.z});
    return SignedAngle(way, player.Forward(), Axis::up) + 180;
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
    SetWeaponActions(false);
    UpdateVisibility();
}

void PlayerUIManager::OnFirstFrame() {
    promptUI->Init({this, &PlayerUIManager::OnPromptClosed});
    Actions().OnPerformed("Pause").Subscribe(this, [this](const ActionContext&) { OnPauseInput(); });
    Actions().Enable();
}

void PlayerUIManager::OnDestroy() {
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

void PlayerUIManager::UpdateVisibility() {
    const bool paused = pauseMenu->IsActiveSelf();
    const bool shown = uiWanted && !paused;
    ui->alpha = touchControls->alpha = shown ? 1 : 0;
    touchControls->interactable = shown;
    pauseButton->color = paused ? Colors::clear : Color{};
    pauseButton->raycastTarget = !paused;
}

void PlayerUIManager::ShowLoading() {
    loadingScreen->ShowLoading();
}

/// Also while the HUD is hidden, or a switch made behind the pause menu would leave the wrong aim control.
void PlayerUIManager::UpdateCameraView() {
    aimControlManager->UpdateCameraView();
}

void PlayerUIManager::OnPauseInput() {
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
    matchTimerCountdown.Stop();
    matchTimerCountdown = StartRoutine(CountDown(seconds));
}

Routine PlayerUIManager::CountDown(float seconds) {
    // Whole steps are counted, since thousands of subtractions would drift.
    const int stepsPerSecond = RoundToInt(1 / Time::physicsStep);
    int shown = -1;
    for (int stepsLeft = static_cast<int>(std::ceil(seconds * static_cast<float>(stepsPerSecond))); stepsLeft > 0;) {
        const int wholeSeconds = --stepsLeft / stepsPerSecond;
        if (std::exchange(shown, wholeSeconds) != wholeSeconds)
            ShowTime(*matchCountdownTimer, wholeSeconds);
        co_await NextPhysicsStep{};
    }
    co_await NextFrame{};
    ShowTime(*matchCountdownTimer, 0);
    OnMatchTimedOut().Raise();
}

// The arrow

void PlayerUIManager::SetupExitUI() {
    if (const NetworkMatchManager* raid = NetworkMatchManager::Current())
        SetUIPointer(raid->GetExitTransform(), raid->GetExitName());
}

void PlayerUIManager::SetUIPointer(Ref<Object> target, std::string_view targetName) {
    pointerTarget = target;
    pointerText->text = targetName;
    pointerInfo->SetActive(true);
    targetPointerUpdate.Stop();
    targetPointerUpdate = StartRoutine(UpdatePointer());
}

void PlayerUIManager::HideUIPointer() {
    pointerInfo->SetActive(false);
    targetPointerUpdate.Stop();
}

Routine PlayerUIManager::UpdatePointer() {
    while (playerTransform && pointerTarget) {
        const float angle = PointerAngle(*playerTransform, *pointerTarget);
        targetPointer->GetObject().SetLocalRotation(AngleAxis(angle, Axis::forward));
        co_await exitUpdateTime;
    }
}

// Bars and counters

void PlayerUIManager::SetHealthBar(int newHealth, int maxHealth) {
    healthBar->SetBarFill(0, static_cast<float>(maxHealth), static_cast<float>(newHealth));
}

void PlayerUIManager::SetBerserkHealthBar(int newHealth, int maxHealth) {
    // The tint would turn the usual green nearly black.
    healthBarImage->style.face = Theme::Get().light;
    healthBarImage->color = berserkTint;
    SetHealthBar(newHealth, maxHealth);
}

void PlayerUIManager::RemoveBerserkHealthBar(int newHealth, int maxHealth) {
    healthBarImage->style.face = Theme::Get().good;
    healthBarImage->color = Color{};
    SetHealthBar(newHealth, maxHealth);
}

void PlayerUIManager::SetXPBar(int minXP, int maxXP, int currentXP) {
    xpBar->SetBarFill(static_cast<float>(minXP), static_cast<float>(maxXP), static_cast<float>(currentXP));
}

void PlayerUIManager::SetLevelText(int level) {
    levelText->text = std::to_string(level);
}

void PlayerUIManager::SetWeaponResourcesText(int amount) {
    weaponResources->SetResources(amount);
    PeekResources();
}

void PlayerUIManager::AddWeaponResourcesText(int addedAmount, int total) {
    weaponResources->AddResources(addedAmount, total);
    PeekResources();
}

void PlayerUIManager::SetColonyResourcesText(int amount) {
    colonyResources->SetResources(amount);
    PeekResources();
}

void PlayerUIManager::AddColonyResourcesText(int addedAmount, int total) {
    colonyResources->AddResources(addedAmount, total);
    PeekResources();
}

void PlayerUIManager::PeekResources() {
    resourcesPeekRoutine.Stop();
    resourcesPeekRoutine = StartRoutine(Peek());
}

Routine PlayerUIManager::Peek() {
    weaponResources->FadeAndMove(1, 0, resourceTweenTime);
    colonyResources->FadeAndMove(1, colonyCounterY, resourceTweenTime);
    co_await resourcesPeekTime;
    weaponResources->FadeAndMove(0, 0, resourceTweenTime);
    colonyResources->FadeAndMove(0, 0, resourceTweenTime);
}

// The popup card

void PlayerUIManager::ShowResourcesPrompt(std::string_view headerStr, int weaponAmount, int colonyAmount) {
    promptUI->ShowResourcesPrompt(headerStr, weaponAmount, colonyAmount);
}

void PlayerUIManager::ShowItemPrompt(std::string_view headerStr, const IHasPrefabName& itemData) {
    promptUI->ShowItemPrompt(headerStr, itemData);
}

} // namespace ironhold
