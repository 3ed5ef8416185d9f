/*
 * Starts the services on the first frame and keeps a rewarded ad loaded from scene to scene. The
 * first frame also makes the object outlast its scene and subscribes to scene changes, which start
 * the ad routine afresh with the placement for the new scene. The online flag is kept outside the
 * object, so it survives ReturningToMainMenu.
 */
#include "core/startup/GameManager.h"

#include "core/startup/Scenes.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/render/Display.h"
#include "services/Ads.h"
#include "services/Analytics.h"
#include "services/Config.h"
#include "services/Device.h"
#include "services/GameServices.h"

namespace ironhold {
namespace {

constexpr Seconds adLayerPollTime{1};
constexpr Seconds adWaitTime{8};

struct PlayMode {
    bool online = false;
};

// The milliseconds since the last whole second, 0 to 999: a time of 12:00:05.250 gives 250.
std::uint64_t MillisecondOfNow() {
    const auto now = Time::WallNow();
    return (now - std::chrono::floor<std::chrono::seconds>(now)) / std::chrono::milliseconds{1};
}

} // namespace

bool GameManager::IsOnline() {
    return App::Static<PlayMode>().online;
}

void GameManager::SetOnline(bool value) {
    App::Static<PlayMode>().online = value;
}

void GameManager::OpenSignInGameServices() {
    GameServices::Get().Init();
}

void GameManager::ReturningToMainMenu() {
    GetObject().DestroyNow();
}

void GameManager::OnFirstFrame() {
    World::KeepAcrossScenes(GetObject());
    World::OnActiveSceneChanged().Subscribe(this, &GameManager::OnActiveSceneChanged);
    Random::Seed(MillisecondOfNow());

    Display::SetKeepAwake(true);
    Analytics& analytics = Analytics::Get();
    analytics.StartAttribution(Config::Get().attributionKey, "");
    Ads::Get().SetChildDirected(false);

    const auto reportTrouble = [](std::string_view status) {
        if (status != Analytics::available)
            Log::Error("Could not resolve the analytics dependencies: {}", status);
    };
    analytics.CheckAndFixDependencies({this, reportTrouble});

    const std::optional<std::string> culture = Device::Get().CultureName();
    if (!culture)
        Log::Info("Error Getting Locale");
    analytics.SetCrashKey("Locale", culture.value_or(""));
}

void GameManager::OnActiveSceneChanged(const Scene& scene) {
    // In these two scenes an ad routine that is already running is left as it is.
    if (scene.name == Scenes::startScene || scene.name == Scenes::createColonyScene)
        return;
    // The routine never ends by itself, so the earlier one is stopped before its handle is
    // overwritten.
    adLoadingRoutine.Stop();
    adLoadingRoutine =
        StartRoutine(KeepRewardedAdLoaded(Scenes::IsAtColony() ? AdPlacement::store : AdPlacement::standard));
}

// The routine holds only a view of `placement`, so the text must outlive it.
Routine GameManager::KeepRewardedAdLoaded(std::string_view placement) {
    while (!Ads::Get().IsInitialized())
        co_await adLayerPollTime;
    co_await NextFrame{};
    while (true) {
        if (!Ads::Get().IsRewardedAdReady(placement)) {
            Ads::Get().LoadRewardedAd(placement);
            // After a request both waits apply, so the next check comes 16 seconds later; with an
            // ad ready it comes after 8.
            co_await adWaitTime;
        }
        co_await adWaitTime;
    }
}

} // namespace ironhold
