// How long a player waits.

#include "bench/Benchmarks.h"

#include "bench/ChildProcess.h"
#include "bench/Client.h"
#include "bench/Gauges.h"
#include "bench/Samples.h"
#include "bench/Veteran.h"
#include "core/menus/LoadingScreenUI.h"
#include "engine/base/Time.h"
#include "engine/net/NetworkServer.h"
#include "engine/scene/SceneLoader.h"

#include <unistd.h>

namespace ironhold {
namespace {

double SecondsToLoad(const Veteran& veteran, const RaidMap& map) {
    Client client{{.dataDirectory = veteran.NewCopy(), .hasWindow = true}};
    client.ReachColony();
    client.Draw();
    client.SetOutFor(map);

    // The loading screen first waits a few seconds by design. The frame that ends that wait is the load's first.
    double start = 0;
    client.StepUntil("the host", [&] {
        if (!NetworkServer::IsActive())
            start = WallSeconds();
        return NetworkServer::IsActive();
    });
    client.StepUntil("the map", [&] {
        client.Draw();
        return Client::IsInRaid();
    });
    // The map's components start in the next frame, and the navigation mesh is baked then at the latest.
    client.Step();
    client.Draw();
    return WallSeconds() - start;
}

std::vector<double> MeasureMapLoad(const Veteran& veteran) {
    Samples seconds;
    for (const RaidMap& map : raidMaps)
        seconds.Add(InChild([&] { return SecondsToLoad(veteran, map); }));
    return {seconds.Max()};
}

/// The HUD holds the loading screen for this long once the colony is ready, by design.
constexpr double loadingScreenHold = 1;

std::vector<double> MeasureStart(const Veteran& veteran) {
    constexpr int launchCount = 5;
    // Unlike a window that is asked to be off screen, this one opens the input devices and the speakers.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const std::string folder = veteran.NewCopy();
    Samples seconds;
    for (int launch = 0; launch < launchCount; ++launch) {
        const double start = WallSeconds();
        if (!ChildProcess{"ironhold-bench", {"--launch", folder}}.Wait())
            Abandon("the game did not start");
        seconds.Add(WallSeconds() - start);
    }
    return {seconds.Median(), seconds.Median() - loadingScreenHold};
}

} // namespace

const Benchmark mapLoadBenchmark{{"map_load_seconds"}, MeasureMapLoad};
const Benchmark startBenchmark{{"colony_visible_seconds", "start_seconds"}, MeasureStart};

void LaunchAndQuit(const std::filesystem::path& dataDirectory) {
    constexpr double longestStart = 30;
    QuietApp app{dataDirectory};
    const Result<std::unique_ptr<Platform>> opened = Platform::Open();
    if (!opened)
        Abandon(opened.Error());
    Platform& platform = **opened;
    // After the platform's own listener, and so once the frame has been drawn: the first without the loading screen.
    App::On(Phase::Drawing).Subscribe(&platform, [&platform] {
        if (Client::IsInColony() && !World::Find<LoadingScreenUI>()) {
            platform.Finish();
            _exit(EXIT_SUCCESS);
        }
        if (Time::Now() > longestStart)
            App::Current().RequestQuit();
    });
    SceneLoader::Load(Scenes::startScene);
    platform.Run();
    Abandon("the colony never came");
}

} // namespace ironhold
