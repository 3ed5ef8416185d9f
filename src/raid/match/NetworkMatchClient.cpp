/*
 * Takes the player into a raid, by joining a server or, when offline or refused, by hosting one
 * after a short wait. A connected client sends its message, loads the map beside the lobby, merges
 * the two and chooses an exit; once the interface is ready a first-time tour may run, and then the
 * countdown starts. Two fields steer this: hasConnected tells a refusal from a lost connection,
 * and exit shows WatchServer that the match has begun and OnUIReady that a tour can end.
 */
#include "ai/Raider.h"
#include "characters/camera/PlayerCamera.h"
#include "characters/player/Player.h"
#include "colony/Colonist.h"
#include "colony/ColonyManager.h"
#include "core/startup/GameManager.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "hud/PlayerUIManager.h"
#include "items/progression/XPManager.h"
#include "raid/exits/Exit.h"
#include "raid/loot/Loot.h"
#include "raid/match/NetworkMatchManager.h"
#include "raid/places/Place.h"
#include "raid/prompts/MatchLoadingUI.h"
#include "raid/results/MatchResults.h"
#include "services/Ads.h"
#include "services/Analytics.h"
#include "services/Dialogs.h"

namespace ironhold {
namespace {

constexpr float shortestHostWait = 2;
constexpr float longestHostWait = 4;
constexpr float tourStepSeconds = 4;

void LogInterstitialEvent(std::string_view event) {
    Analytics::LogAdEvent(event, "interstitial", "Match_Starting_Interstitial");
}

template <class T>
Object* FindObjectOf() {
    const T* component = World::Find<T>();
    return component ? &component->GetObject() : nullptr;
}

/// The tour takes the controls away for longer than raiders need to kill a player who stands still.
void ShelterPlayer(bool sheltered) {
    if (Player* player = Player::Local()) {
        player->CmdSetInvincibility(sheltered);
        player->CmdSetStealthActive(sheltered);
    }
}

} // namespace

// Starting

void NetworkMatchManager::InitClient() {
    if (GameManager::IsOnline()) {
        StartClient();
    } else if (XPManager::PlayedMatchesForAd() && Ads::Get().IsInterstitialAdReady()) {
        // The wait for the host starts only in the completed handler, so no raid begins while the
        // ad is showing.
        Ads::Get().ShowInterstitialAd({this, &NetworkMatchManager::InterstitialAdCompletedHandler});
        LogInterstitialEvent("ad_start");
    } else {
        StartRoutine(WaitForHost());
    }
}

void NetworkMatchManager::InterstitialAdCompletedHandler() {
    StartRoutine(WaitForHost());
    LogInterstitialEvent("ad_complete");
}

Routine NetworkMatchManager::WaitForHost() {
    const Seconds wait{Random::Range(shortestHostWait, longestHostWait)};
    co_await wait;
    InitHostMatch();
}

void NetworkMatchManager::InitHostMatch() {
    // Set before the host starts, so whatever that sets off can already read it.
    hostOnlyMatch = true;
    InitServer();
}

void NetworkMatchManager::InitServer() {
    if (const Status started = StartHost(); !started)
        Log::Error("Cannot host the raid: {}", started.Error());
}

void NetworkMatchManager::GotServerAddressForClient(std::string address) {
    serverAddress = std::move(address);
    StartClient();
}

// The connection

void NetworkMatchManager::OnClientConnect() {
    // From here on a disconnect means a lost raid and no longer leads to an offline one.
    hasConnected = true;
    SendPlayerMessage();
    if (Role() == NetworkRole::ClientOnly)
        StartTask(WatchServer());
}

Routine NetworkMatchManager::WatchServer() {
    // Without a match or a character there would be no way off the screen.
    const double deadline = Time::Now() + longestMatchWait;
    // SetExit fills exit once the map is loaded and the character is known, which makes it the
    // sign that the match has begun.
    while (!exit && Time::Now() < deadline)
        co_await NextFrame{};
    // Passed over when the deadline came without an exit. Otherwise the client stays until its
    // character is gone, and the same test then words the reason for leaving.
    while (exit && NetworkClient::LocalPlayer())
        co_await NextFrame{};
    NetworkClient::Leave(exit ? "took the player away" : "never started the match");
}

bool NetworkMatchManager::AcceptsObject(std::string_view templateKey, Standing standing) const {
    // The player template is accepted for a player's object and for nothing else. Any other object
    // must be neither a player's nor owned, and must have the raider's key, the colonist's key or
    // one from the networked folder.
    if (templateKey == playerTemplate)
        return standing.player;
    return !standing.player && !standing.owned &&
           (templateKey == Raider::templateKey || templateKey == Colonist::templateKey ||
            templateKey.starts_with(ItemKeys::networkedFolder));
}

bool NetworkMatchManager::AcceptsScene(const SceneMessage& message) const {
    // Once the map is loaded a further message for it is refused, so it is not loaded on top of
    // itself.
    return message.customHandling && message.sceneName == matchScene && !World::FindScene(matchScene);
}

void NetworkMatchManager::SendPlayerMessage() const {
    NetworkClient::Send(InitPlayerMessage{ColonyManager::GetLeaderSkin(), ColonyManager::GetCompanion()});
}

void NetworkMatchManager::OnClientDisconnect() {
    // No connection ever stood, so the raid goes ahead offline: WaitForHost ends by hosting one
    // here.
    if (!hasConnected) {
        // The player learns why, during the same short wait as before any offline raid.
        if (MatchLoadingUI* loading = World::Find<MatchLoadingUI>())
            loading->ShowOffline(RefusalHeard());
        StartRoutine(WaitForHost());
        return;
    }
    // Nothing is paid and nothing is lost. The offline scene, which is the colony, is on its way.
    MatchResults::ClearMatchResults();
    DialogQueue::Modal().Show({.label = "Online raid",
                               .title = "Connection lost",
                               .body = "The raid is off. You are back at your colony with the gear that you took.",
                               .buttons = {"OK"}});
    GetObject().Destroy();
}

// Entering the map

void NetworkMatchManager::OnClientChangeScene(const SceneMessage&) {
    // Loaded additively, so the lobby and the character in it remain until ClientMoveToScene
    // merges the two scenes.
    const std::shared_ptr<SceneLoad> load = SceneLoader::LoadAsync(matchScene, SceneMode::Additive);
    load->onCompleted.Subscribe(this, [this] { ClientMoveToScene(*World::FindScene(matchScene)); });
    NetworkClient::WaitFor(load);
}

void NetworkMatchManager::ClientMoveToScene(Scene& scene) {
    const NetworkIdentity* player = NetworkClient::LocalPlayer();
    // Without a character no exit is chosen, and on a pure client WatchServer then leaves at its
    // deadline.
    if (!player)
        return;
    if (Scene& lobby = player->GetObject().GetScene(); &lobby != &scene)
        World::MergeScenes(lobby, scene);
    // Comes before the subscription, because OnUIReady looks at the exit to decide on the tour.
    SetExit(player->GetObject().Position());
    PlayerUIManager::OnUIReady().Subscribe(this, &NetworkMatchManager::OnUIReady);
}

void NetworkMatchManager::SetExit(Vec3 playerPosition) {
    const Object* exits = World::FindByTag(Place::exitsTag);
    if (!exits)
        return;
    float farthest = 0;
    for (const Object* candidate : exits->Children()) {
        // Strictly greater, so the first of two equally distant exits stays: with distances of 40,
        // 90 and 90 the second child is chosen.
        if (const float distance = glm::distance(candidate->Position(), playerPosition); distance > farthest) {
            farthest = distance;
            exit = candidate->Get<Exit>();
        }
    }
    if (exit)
        exit->OpenExit();
}

Exit* NetworkMatchManager::GetExit() const {
    return exit.Get();
}

std::string NetworkMatchManager::GetExitName() const {
    return exit ? exit->GetName() : "";
}

Object* NetworkMatchManager::GetExitTransform() const {
    return exit ? &exit->GetObject() : nullptr;
}

// The tour and the countdown

void NetworkMatchManager::OnUIReady() {
    // Heard once only, as another signal would begin the tour or the countdown again.
    PlayerUIManager::OnUIReady().Unsubscribe(this);
    if (Analytics::Get().IsFirstRun() && PlayerCamera::Main() && exit)
        OnFirstRun();
    else
        SetMatchTimeoutUI();
}

void NetworkMatchManager::OnFirstRun() {
    const auto show = [](Object* subject, std::string_view text, Callback<> onFinished = {}) {
        // A map without a crate or a raider just loses that step of the tour.
        if (!subject)
            return;
        PlayerUIManager* ui = PlayerUIManager::Instance();
        PlayerCamera::Main()->AddEvent({.target = subject,
                                        .eventTime = tourStepSeconds,
                                        .onStarted = {ui, [ui, text] { ui->ShowColonyText(text); }},
                                        .onFinished = std::move(onFinished)});
    };
    ShelterPlayer(true);
    show(FindObjectOf<Loot>(), "Loot");
    show(FindObjectOf<Raider>(), "Survive");
    // This last step ends the shelter and starts the countdown. A missing subject would be skipped
    // together with its callback, which is why OnUIReady allows the tour only when there is an
    // exit.
    show(GetExitTransform(), "Escape", {this, &NetworkMatchManager::OnTourFinished});
}

void NetworkMatchManager::OnTourFinished() const {
    ShelterPlayer(false);
    SetMatchTimeoutUI();
}

void NetworkMatchManager::SetMatchTimeoutUI() const {
    PlayerUIManager::Instance()->StartMatchTimeoutCountdown(matchTimeSeconds);
    // The countdown is shown even without a local player; only the notice to the player is then
    // left out.
    if (Player* player = Player::Local())
        player->CountdownStarted();
}

} // namespace ironhold
