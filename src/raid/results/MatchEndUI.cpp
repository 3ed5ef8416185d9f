/*
 * Leads from the results to the home scene, which loads from the first frame on but is held until
 * the player continues. The button and the action "Interact" share OnContinueInput, which either
 * releases the scene at once or shows an interstitial and releases it when that ends.
 */
#include "raid/results/MatchEndUI.h"

#include "core/startup/Scenes.h"
#include "engine/input/ActionMap.h"
#include "engine/ui/Control.h"
#include "raid/results/MatchResultsUI.h"
#include "screens/store/StorePage.h"
#include "services/Analytics.h"
#include "services/Device.h"

namespace ironhold {
namespace {

ActionMap& PlayerActions() {
    return ActionMap::Find("Player");
}

void LogInterstitialEvent(std::string_view event) {
    Analytics::LogAdEvent(event, "interstitial", "Match_Over_Interstitial");
}

} // namespace

// Enabled here and disabled again in OnDestroy.
void MatchEndUI::OnCreate() {
    PlayerActions().OnPerformed("Interact").Subscribe(this, [this](const ActionContext&) { OnContinueInput(); });
    PlayerActions().Enable();
}

void MatchEndUI::OnFirstFrame() {
    storeButton->onClick.Subscribe(this, &MatchEndUI::OpenStore);
    continueButton->onClick.Subscribe(this, &MatchEndUI::OnContinueInput);
    loadHomeScene = SceneLoader::LoadAsync(Scenes::colonyScene);
    // Without the hold, the load would not wait for the player to leave the results.
    loadHomeScene->held = true;

    if (XPManager::PlayedMatchesForRating()) {
        Analytics::LogEvent("request_rating");
        Device::Get().RequestRating();
    }
}

void MatchEndUI::OnDestroy() {
    PlayerActions().Disable();
}

void MatchEndUI::OpenStore() {
    storePage->GetObject().SetActive(true);
}

// "Interact" is heard from OnCreate on, but the load starts on the first frame; a press in between
// finds no load and is dropped.
void MatchEndUI::OnContinueInput() {
    // A key gets past whatever covers the screen, and leaving would forfeit an ad's reward.
    if (!loadHomeScene || matchResultsUI->IsShowingAd() || storePage->GetObject().IsActiveSelf())
        return;
    // A completed rewarded ad spares the player the interstitial. Once playedAd is set, another
    // press also takes this branch.
    if (matchResultsUI->rewardedAdCompleted || !XPManager::PlayedMatchesForAd() || playedAd ||
        !Ads::Get().IsInterstitialAdReady()) {
        loadHomeScene->held = false;
        return;
    }
    playedAd = true;
    Ads::Get().ShowInterstitialAd({this, &MatchEndUI::InterstitialAdCompletedHandler});
    LogInterstitialEvent("ad_start");
}

void MatchEndUI::InterstitialAdCompletedHandler() {
    loadHomeScene->held = false;
    LogInterstitialEvent("ad_complete");
}

} // namespace ironhold
