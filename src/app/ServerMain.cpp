/*
 * Runs the dedicated raid server from launch to shutdown. Main turns the command line into
 * Options, and Serve installs the signal handlers, sets up the game, starts listening and then
 * enters the frame loop. The signal handlers and the loop share only a counter of stop requests,
 * which the loop reads between frames. A failure in setup or in listening returns its Status
 * before the service manager has been told that the server is ready.
 */
#include "app/CommandLine.h"
#include "app/game/Game.h"
#include "app/game/Server.h"
#include "app/game/ServiceNotifier.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/net/NetworkManager.h"
#include "services/Config.h"

#include <csignal>
#include <thread>

namespace ironhold {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int mostHumans = 32;
/// A server that has fallen further behind than this lets the time go, instead of racing to make it up.
constexpr std::chrono::milliseconds longestCatchUp{250};
/// How often a service manager hears that the server still steps.
constexpr std::chrono::seconds alivePeriod{1};

/// The first lets the matches finish; the second stops the server at once.
volatile std::sig_atomic_t stopRequests = 0;

// The base port is kept apart from the server options because it goes into Config, and stays empty
// without the flag so that the configured port can stand.
struct Options {
    ServerOptions server;
    std::optional<int> basePort;
    std::string dataDirectory;
};

/// One frame for each physics step, in real time, until the server has been asked to stop and has no raid left, or
/// has been asked twice.
void RunUntilStopped(App& app, ServiceNotifier& notifier) {
    const auto step = std::chrono::round<Clock::duration>(std::chrono::duration<float>{Time::physicsStep});
    bool closing = false;
    Clock::time_point aliveDue = Clock::now();
    for (Clock::time_point due = Clock::now(); stopRequests < 2;) {
        // The exchange makes this run once: the counter stays at 1 for the many frames in which
        // the last raids play on.
        if (stopRequests == 1 && !std::exchange(closing, true)) {
            CloseRaidServer();
            notifier.Closing("Finishing the raids in play, and turning new players away");
        }
        // Tested on every frame while closing, so a server that is already empty ends in the same
        // pass, without another step.
        if (closing && IsRaidServerIdle())
            return;
        // The next time is counted from the last due time and not from now, so the lateness of
        // single frames does not add up.
        if (Clock::now() >= aliveDue) {
            aliveDue += alivePeriod;
            notifier.Alive();
        }
        app.Step(Time::physicsStep);
        // Normally the next frame is due one step after the last. After a frame that blocked for a
        // second, it is due 250 ms ago instead of almost a second ago, so the sleep returns at
        // once and only that quarter of a second is made up by frames without a pause.
        due = std::max(due + step, Clock::now() - longestCatchUp);
        std::this_thread::sleep_until(due);
    }
    Log::Warning("Stopped at once, which ended the raids in play");
}

Status Serve(const Options& options) {
    // Installed before the slow setup, so that a signal during it is counted and acted on when the
    // loop begins. The handler only counts, as little else is allowed inside one.
    for (const int signal : {SIGTERM, SIGINT})
        std::signal(signal, [](int) { stopRequests = stopRequests + 1; });

    App app{{.dataDirectory = options.dataDirectory}};
    if (Status status = SetUpGame(); !status)
        return status;
    // This has to follow SetUpGame, which reads the overrides, and precede StartRaidServer: a port
    // from the command line then wins over one from the configuration.
    Config::Get().serverPort = options.basePort.value_or(Config::Get().serverPort);
    if (Status status = StartRaidServer(options.server); !status)
        return status;

    ServiceNotifier notifier;
    notifier.Ready(fmt::format("Serving raids in {} on port {}", options.server.map.name, NetworkServer::Port()));
    RunUntilStopped(app, notifier);
    NetworkManager::Current()->Stop();
    Log::Info("Stopped");
    return {};
}

int Main(int argc, char** argv) {
    Options options;
    std::string map;

    CLI::App flags{"Serves Ironhold's online raids on one map.", "ironhold-server"};
    flags.add_option("--map", map, "The map to serve")
        ->required()
        ->option_text("west|north|east")
        ->check([](const std::string& name) { return FindRaidMap(name) ? "" : "expected west, north or east"; });
    flags.add_option("--bind", options.server.bindAddress, "The address to listen on (default: 127.0.0.1)")
        ->option_text("ADDRESS");
    flags.add_option("--port", options.basePort, "The west's port; north adds 1 and east 2 (default: 7777)")
        ->option_text("N")
        ->check(CLI::Range(1, Config::highestServerPort));
    flags
        .add_option("--max-connections", options.server.maxConnections,
                    fmt::format("Players that it holds at once (default: {})", ServerOptions::defaultMaxConnections))
        ->option_text("N")
        ->check(CLI::Range(1, ServerOptions::mostConnections));
    flags
        .add_option("--max-per-address", options.server.maxPerAddress,
                    fmt::format("Of those, from one address (default: {})", ServerOptions::defaultMaxPerAddress))
        ->option_text("N")
        ->check(CLI::Range(1, ServerOptions::mostConnections));
    // Without the flag the optional stays empty and the spawner keeps its own number, whereas 0 is
    // a real choice that is passed on.
    flags.add_option("--humans", options.server.maxHumans, "Raiders fill a match up to this many (default: 12)")
        ->option_text("N")
        ->check(CLI::Range(0, mostHumans));
    flags.add_option("--data-dir", options.dataDirectory, "Where to look for a config.json (default: nowhere)")
        ->option_text("DIR");
    return RunProgram(flags, argc, argv, [&] {
        // The dereference relies on the flag being required and checked against the same lookup,
        // so it belongs in this callback and not before parsing.
        options.server.map = *FindRaidMap(map);
        return Serve(options);
    });
}

} // namespace
} // namespace ironhold

int main(int argc, char** argv) {
    return ironhold::Main(argc, argv);
}
