/*
 * Plays one player's game without a person: it steps the app frame by frame, moves the player to
 * exits and sends the click that leaves the results. Each stage waits in StepUntil for a condition
 * on the game's world, and a logged error or a wait that runs too long ends the process through
 * Abandon. The order of stages matters, since SetOutFor looks for its exit among those in the
 * current world and ReturnHome needs a current raid.
 */
#include "bench/Client.h"

#include "app/game/Game.h"
#include "bench/ChildProcess.h"
#include "characters/player/Player.h"
#include "core/menus/LoadingScreenUI.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/scene/SceneLoader.h"
#include "raid/exits/Exit.h"
#include "raid/match/NetworkMatchManager.h"
#include "raid/results/MatchEndUI.h"
#include "services/Config.h"
#include "services/Dialogs.h"

namespace ironhold {
namespace {

// In seconds of Time::Now, and for each single StepUntil rather than for a whole journey.
constexpr double longestWait = 30;
/// The game seeds itself from the date, and a local raid is to be the same on every run.
constexpr std::chrono::sys_days wallClockStart{std::chrono::year{2030} / 6 / 15};

} // namespace

// The seed also moves the starting date: seed 1 starts the clock on 16 June 2030, seed 2 a day
// later.
QuietApp::QuietApp(std::filesystem::path dataDirectory, std::uint64_t seed)
    : App({.dataDirectory = std::move(dataDirectory),
           .seed = seed,
           .wallClockStart = wallClockStart + std::chrono::days{seed},
           .logToConsole = false}) {
    Log::OnLine().Subscribe(&listener, [](const Log::Line& line) {
        if (line.level == Log::Level::Error)
            Abandon(line.text);
    });
    if (const Status status = SetUpGame(); !status)
        Abandon(status.Error());
    // Either would wait for an answer.
    Config::Get().region = Config::Region::Other;
    Config::Get().ads = Config::AdSupply::None;
}

Client::Client(const ClientOptions& options)
    : frameSeconds(options.frameSeconds), app(options.dataDirectory, options.seed) {
    if (options.hasWindow) {
        Result<std::unique_ptr<Platform>> opened = Platform::Open({.offscreen = true});
        if (!opened)
            Abandon(opened.Error());
        platform = std::move(*opened);
        platform->drawsEveryFrame = false;
    }
    SceneLoader::Load(Scenes::startScene);
}

bool Client::IsInColony() {
    return Scenes::IsAtColony() && Player::Local();
}

bool Client::IsInRaid() {
    const NetworkMatchManager* raid = NetworkMatchManager::Current();
    return raid && raid->GetExit() && Player::Local();
}

// The condition is checked before the first step, so a goal that already holds costs no frame.
void Client::StepUntil(std::string_view goal, const std::function<bool()>& condition) {
    MakeCurrent();
    for (const double end = Time::Now() + longestWait; !condition(); Step())
        if (Time::Now() > end)
            Abandon(fmt::format("waited in vain for {}, in \"{}\"", goal, World::ActiveScene().name));
}

void Client::StepSeconds(float seconds) {
    // At the default 1/30 second a frame, 3 seconds make 90 steps.
    for (int frames = RoundToInt(seconds / frameSeconds); frames > 0; --frames)
        Step();
}

void Client::Draw() {
    // FinishDrawing dereferences platform, which stays null without a window.
    if (!platform)
        return;
    Graphics::DrawFrame();
    FinishDrawing();
}

void Client::AwaitControls() {
    // Dereferences the local player, so this must follow a wait that has established that there is
    // one.
    StepUntil("the controls", [] { return !World::Find<LoadingScreenUI>() && !Player::Local()->IsBusy(); });
}

void Client::ReachColony() {
    StepUntil("the colony", IsInColony);
    AwaitControls();
}

// Moves the player straight to the exit, then steps until the game itself has noticed the exit as
// nearby, and only then interacts.
void Client::LeaveThrough(const Object& exit) {
    const Ref<Player> player = Player::Local();
    player->GetObject().SetPosition(Flat(exit.Position()));
    StepUntil("the exit", [&] { return player->nearbyExit.Get() != nullptr; });
    player->UpdateInteract();
}

void Client::SetOutFor(const RaidMap& map) {
    MakeCurrent();
    for (const Exit* exit : World::FindAll<Exit>()) {
        if (std::string_view{exit->GetExitScene()} == map.loadingScene) {
            LeaveThrough(exit->GetObject());
            break;
        }
    }
    // When no exit leads to the map, the loop above does nothing and it is this wait that gives
    // up.
    StepUntil("the loading screen", [] { return NetworkMatchManager::Current() != nullptr; });
}

void Client::EnterRaid(const RaidMap& map) {
    SetOutFor(map);
    StepUntil("the raid", IsInRaid);
    AwaitControls();
}

void Client::ReturnHome() {
    MakeCurrent();
    LeaveThrough(*NetworkMatchManager::Current()->GetExitTransform());
    StepUntil("the results", [] { return World::Find<MatchEndUI>() != nullptr; });
    StepSeconds(3);
    Draw();
    // Answers the dialogs one after another until none is in front, before the click that leaves
    // the results.
    while (DialogQueue::Modal().Front())
        DialogQueue::Modal().Answer(0);
    Input::SendClick("<Touch>/interact");
    ReachColony();
}

} // namespace ironhold
