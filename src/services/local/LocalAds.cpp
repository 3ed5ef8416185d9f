/*
 * Stands in for an ad network with a modal dialog that counts down: letting it run out earns the
 * reward, and pressing its button skips it. Both kinds of ad go through Play and share one flag,
 * so a second request during a countdown is turned down. A request that is turned down still gets
 * an answer, through answers and not from inside the call.
 */
#include "engine/base/Log.h"
#include "services/Ads.h"
#include "services/Config.h"
#include "services/Dialogs.h"
#include "services/local/Answers.h"

namespace ironhold {
namespace {

constexpr float rewardedSeconds = 5;
constexpr float interstitialSeconds = 3;

/// A countdown where an ad would play. It has nothing to load, so it is ready whenever it is not showing.
class LocalAds final : public Ads {
public:
    // Asked anew at each call. With any other supply neither kind of ad is ready, and Play answers
    // Skipped.
    bool IsInitialized() const override { return Config::Get().ads == Config::AdSupply::Placeholder; }

    void LoadRewardedAd(std::string_view) override {}
    bool IsRewardedAdReady(std::string_view) const override { return IsReady(); }

    void ShowRewardedAd(Callback<AdResult> onEnded, std::string_view) override {
        Play("Wait for the countdown to earn the reward.", rewardedSeconds, std::move(onEnded));
    }

    bool IsInterstitialAdReady() const override { return IsReady(); }

    void ShowInterstitialAd(Callback<> onCompleted) override {
        // The result is dropped, so the game goes on alike whether the countdown ran out, was
        // skipped or never started.
        Play("The game goes on in a moment.", interstitialSeconds, {this, [onCompleted](AdResult) { onCompleted(); }});
    }

    void GrantDataPrivacyConsent() override { Log::Debug("Ads: data-privacy consent granted"); }
    void SetChildDirected(bool value) override { Log::Debug("Ads: child-directed treatment is {}", value); }

private:
    bool IsReady() const { return IsInitialized() && !showing; }

    void Play(std::string body, float seconds, Callback<AdResult> onEnded) {
        if (!IsReady()) {
            answers.Post(std::move(onEnded), AdResult::Skipped);
            return;
        }
        showing = true;
        const auto end = [this, onEnded](int answer) {
            // Cleared before the caller hears of the end, so that onEnded can ask for the next ad
            // and find it ready.
            showing = false;
            onEnded(answer == Dialog::timedOut ? AdResult::Completed : AdResult::Skipped);
        };
        DialogQueue::Modal().Show({.label = "Placeholder ad",
                                   .title = "An ad would play here",
                                   .body = std::move(body),
                                   .buttons = {"Skip"},
                                   .seconds = seconds,
                                   .onAnswer = {this, end}});
    }

    Answers answers;
    bool showing = false;
};

} // namespace

std::unique_ptr<Ads> Ads::MakeLocal() {
    return std::make_unique<LocalAds>();
}

} // namespace ironhold
