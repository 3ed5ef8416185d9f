/*
 * Runs the game and the bot in step: Launch sets up and loads the start scene, and Play then calls
 * Step until the script is over. The public calls make this app the current one first, since
 * another may have been current in between.
 */
#include "playtest/Playtest.h"

#include "app/game/Game.h"
#include "core/startup/GameManager.h"
#include "core/startup/Scenes.h"
#include "engine/render/Display.h"
#include "engine/scene/SceneLoader.h"
#include "services/Config.h"

namespace ironhold {
namespace {

/// In the past, so that no colonist of a real save starves for being looked at.
constexpr WallTime replayDate = std::chrono::sys_days{std::chrono::year{2025} / 1 / 1};

} // namespace

// The members are made in the order of their declaration. The options have to stay last, because
// they are moved from `chosen`, which the app and the bot still read.
Playtest::Playtest(PlaytestOptions chosen)
    : app({.dataDirectory = chosen.dataDirectory,
           .seed = chosen.seed,
           .wallClockStart = chosen.seed ? replayDate : std::chrono::system_clock::now(),
           .logToConsole = chosen.logToConsole}),
      bot(chosen.seed.value_or(Random::Cosmetic().Next())), options(std::move(chosen)) {
    Display::SetSize(options.size);
}

Status Playtest::Launch() {
    app.MakeCurrent();
    if (Status status = SetUpGame(); !status)
        return status;
    GameManager::SetOnline(options.server.has_value());
    if (options.server) {
        Config& config = Config::Get();
        config.serverHost = options.server->host;
        config.serverPort = options.server->port.value_or(config.serverPort);
    }
    SceneLoader::Load(Scenes::startScene);
    return {};
}

void Playtest::Step() {
    app.MakeCurrent();
    bot.Act();
    app.Step(options.frameSeconds);
}

Status Playtest::Play(Script script) {
    app.MakeCurrent();
    bot.Start(std::move(script));
    while (bot.IsPlaying())
        Step();
    return bot.Outcome();
}

} // namespace ironhold
