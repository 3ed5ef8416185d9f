/*
 * Asks a downed player whether to watch an ad, and reports the outcome through one of two
 * callbacks. ShowPrompt stores both and starts a countdown; the button, the ad's end and the
 * countdown all finish in Answer, where the flag asking lets only the first outcome through. The
 * flag reviveStarted keeps the countdown from refusing once the button has been pressed.
 */
#include "raid/prompts/RevivePromptUI.h"

#include "core/menus/ClickSounds.h"
#include "engine/base/Time.h"
#include "engine/ui/Ui.h"
#include "hud/PlayerUIManager.h"
#include "hud/widgets/ConfirmKey.h"
#include "services/Ads.h"
#include "services/Analytics.h"

namespace ironhold {
namespace {

constexpr int promptTime = 8;
constexpr Seconds countdownDelay{1};
constexpr std::string_view timerPrefixStr = "<b>";
constexpr std::string_view timerSuffixStr = "</b><size=60%>s";

void LogAd(std::string_view event) {
    Analytics::LogAdEvent(event, "rewarded", "Revive_Rewarded");
}

} // namespace

RevivePromptUI& RevivePromptUI::Build(Object& parent) {
    const Ui screen = Ui::Screen(parent.CreateChild("RevivePrompt"), PlayerUIManager::reviveOrder);
    screen.Add<ClickSounds>();
    auto& prompt = screen.Add<RevivePromptUI>();
    const Ui dialog = screen.Dialog("You're down!", 460);
    prompt.reviveHeader = dialog;
    prompt.reviveTimer = dialog.Burst(Theme::Get().danger, {190, 150}).Label().FontSize(72).Outlined();
    dialog.Label("Watch an ad to get back up.");
    prompt.reviveButton = ConfirmKey::AddTo(dialog.Button("Revive", "video"));
    return prompt;
}

void RevivePromptUI::OnFirstFrame() {
    reviveButton->onClick.Subscribe(this, &RevivePromptUI::OnReviveClicked);
    // A prompt may have been asked for before the first frame, and must then stay up.
    GetObject().SetActive(asking);
}

void RevivePromptUI::ShowPrompt(Callback<> onReviveChosen, Callback<> onNoReviveChosen) {
    onRevive = std::move(onReviveChosen);
    onNoRevive = std::move(onNoReviveChosen);
    asking = true;
    reviveStarted = false;
    // Both flags are set by now, since NoRevive calls nothing unless asking is true.
    if (!Ads::Get().IsRewardedAdReady())
        return NoRevive();
    GetObject().SetActive(true);
    StartRoutine(StartPromptCountdown());
}

Routine RevivePromptUI::StartPromptCountdown() {
    ShowTime(promptTime);
    co_await countdownDelay;
    // Rounded, because the division may land just beside a whole number. A step of 0.02 s gives 50
    // steps a second, and 400 for the countdown.
    const int stepsPerSecond = RoundToInt(1 / Time::physicsStep);
    for (int stepsLeft = promptTime * stepsPerSecond; stepsLeft > 0;) {
        // The full 8 has had its own second, so the first step shows 399 / 50 = 7. The last second
        // shows 0, which makes about nine seconds in all.
        ShowTime(--stepsLeft / stepsPerSecond);
        co_await NextPhysicsStep{};
    }
    // The flag is read one frame later, so a click handled in the meantime still counts.
    co_await NextFrame{};
    if (!reviveStarted)
        PromptCountdownOver();
}

void RevivePromptUI::PromptCountdownOver() {
    Log::Info("Revive Prompt Countdown ended");
    NoRevive();
}

void RevivePromptUI::ShowTime(int seconds) {
    reviveTimer->text.assign(timerPrefixStr).append(std::to_string(seconds)).append(timerSuffixStr);
}

void RevivePromptUI::OnReviveClicked() {
    // Tests and sets at once: a second click does nothing, and from here the answer is left to the
    // ad or to the refusal below.
    if (std::exchange(reviveStarted, true))
        return;
    if (!Ads::Get().IsRewardedAdReady())
        return NoRevive();
    LogAd("ad_start");
    const auto onEnded = [this](AdResult result) {
        result == AdResult::Completed ? RewardCompleted() : RewardSkipped();
    };
    Ads::Get().ShowRewardedAd({this, onEnded});
}

void RevivePromptUI::RewardCompleted() {
    Revived();
    LogAd("ad_complete");
}

void RevivePromptUI::RewardSkipped() {
    NoRevive();
    LogAd("ad_skip");
}

// The flag is cleared before the callback runs, so a later outcome, or one raised from within the
// callback, finds it false and calls nothing.
void RevivePromptUI::Answer(Callback<>& answer) {
    GetObject().SetActive(false);
    if (std::exchange(asking, false))
        answer.CallOnce();
}

} // namespace ironhold
