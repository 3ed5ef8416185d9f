#pragma once

#include "app/game/Arguments.h"
#include "engine/base/App.h"
#include "playtest/Bot.h"

namespace ironhold {

struct PlaytestOptions {
    std::filesystem::path dataDirectory;
    /// With one, the wall clock starts at a fixed date too, and the run replays exactly.
    std::optional<std::uint64_t> seed;
    Pixels size{1280, 720};
    float frameSeconds = 1.0f / 60;
    /// Where to raid online.
    std::optional<ServerAddress> server;
    bool logToConsole = false;
};

/// The whole game without a window, and a bot to play it. Between making it and `Launch` there is time to open a
/// `Platform`, change the `Config` or swap the `Transport`.
class Playtest {
public:
    explicit Playtest(PlaytestOptions options);

    App app;
    Bot bot;

    /// Sets the game up and loads its start scene, as the program does.
    Status Launch();
    /// One frame: the bot acts, and the game answers.
    void Step();
    /// Steps until `script` has ended, or the bot has failed.
    Status Play(Script script);

private:
    PlaytestOptions options;
};

} // namespace ironhold
