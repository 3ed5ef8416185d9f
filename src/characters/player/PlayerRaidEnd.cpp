// The roads out of a scene: an exit, the time limit, and falling for good.

#include "characters/player/Player.h"

#include "colony/ColonyNetworkManager.h"
#include "engine/scene/SceneLoader.h"
#include "hud/PlayerUIManager.h"
#include "raid/exits/Exit.h"
#include "raid/match/NetworkMatchManager.h"
#include "raid/prompts/RevivePromptUI.h"
#include "raid/results/MatchResults.h"
#include "services/Analytics.h"

namespace ironhold {
namespace {

constexpr const char* deathScene = "Dead";
constexpr Seconds deathSceneDelay{1};

void Disconnect() {
    if (auto* colony = NetworkManager::CurrentAs<ColonyNetworkManager>())
        colony->Disconnect();
    else if (auto* raid = NetworkManager::CurrentAs<NetworkMatchManager>())
        raid->Disconnect();
}

} // namespace

void Player::EnterExit() {
    const char* scene = nearbyExit->GetExitScene();
    ForgetExit();
    if (StartLeaving())
        EndRaid(MatchOverReason::Exited, scene);
}

void Player::MatchOverTimeout() {
    if (StartLeaving())
        EndRaid(MatchOverReason::TimedOut, deathScene);
}

void Player::OnIncapacitated() {
    SetHealthBar();
    Begin(Activity::Down);
    if (IsIn(Activity::Leaving))
        return;
    showingRevivePrompt = true;
    if (RevivePromptUI* prompt = RevivePromptUI::Registered())
        prompt->ShowPrompt({this, &Player::ReviveAdCompleted}, {this, &Player::ReviveAdNotCompleted});
    else
        ReviveAdNotCompleted();
}

void Player::ReviveAdCompleted() {
    showingRevivePrompt = false;
    downChance = 0;
    End(Activity::Down);
    HandleRevive(reviveHealth);
}

void Player::ReviveAdNotCompleted() {
    if (StartLeaving())
        StartRoutine(LoadDeathScene());
}

void Player::OnDeath() {
    // While the offer stands, its answer decides. A death that is told of after that answer is old news.
    if (showingRevivePrompt || !HasFallen())
        return;
    SetHealthBar();
    if (StartLeaving())
        StartRoutine(LoadDeathScene());
}

Routine Player::LoadDeathScene() {
    co_await deathSceneDelay;
    EndRaid(MatchOverReason::Dead, deathScene);
}

bool Player::StartLeaving() {
    if (IsIn(Activity::Leaving))
        return false;
    Begin(Activity::Leaving);
    return true;
}

void Player::EndRaid(MatchOverReason reason, const char* scene) {
    const std::string_view success = reason == MatchOverReason::Exited ? "true" : "false";
    MatchResults::SetMatchOverReason(reason);
    Analytics::LogEvent(AnalyticsEvent::levelEnd,
                        {{AnalyticsParam::levelName, World::ActiveScene().name}, {AnalyticsParam::success, success}});
    LoadScene(scene);
}

void Player::LoadScene(const char* scene) {
    MatchResults::SetMatchResources(Extensions::SaturatingAdd(weaponResources, leftBehind.weaponResources),
                                    Extensions::SaturatingAdd(colonyResources, leftBehind.colonyResources));
    Save();

    // Disconnecting destroys the player and its camera, which leaves nothing to look at until the scene is there.
    if (ui)
        ui->ShowLoading();
    Disconnect();
    SceneLoader::LoadAsync(scene);
}

} // namespace ironhold
