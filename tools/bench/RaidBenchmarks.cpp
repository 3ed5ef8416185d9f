// What a fight costs on the player's device.

#include "bench/Benchmarks.h"

#include "bench/Client.h"
#include "bench/Fighter.h"
#include "bench/MeteredDevice.h"
#include "bench/Reinforcements.h"
#include "bench/Samples.h"
#include "bench/Veteran.h"
#include "characters/camera/PlayerCamera.h"
#include "core/settings/SettingsManager.h"

#include <unistd.h>

namespace ironhold {
namespace {

constexpr double milliseconds = 1000;
/// For the player and the raiders to find each other.
constexpr float approachSeconds = 15;

/// Fights for `seconds` with the full number of characters. `playFrame` must step the client.
void Fight(Client& client, Fighter& fighter, float seconds, const std::function<void()>& playFrame) {
    Reinforcements reinforcements;
    for (int frames = RoundToInt(seconds / client.frameSeconds); frames > 0; --frames) {
        reinforcements.Send();
        fighter.Act();
        playFrame();
    }
}

/// On each map, fights for `seconds`: half of them seen from above, and half over the shoulder.
void FightOnEveryMap(Client& client, float seconds, const std::function<void()>& playFrame) {
    client.ReachColony();
    for (const RaidMap& map : raidMaps) {
        client.EnterRaid(map);
        Fighter approach;
        Fight(client, approach, approachSeconds, [&] { client.Step(); });
        // A player's first frame is drawn behind the loading screen, and counts toward the load.
        client.Draw();

        Fighter fighter;
        for (int view = 0; view < 2; ++view) {
            Fight(client, fighter, seconds / 2, playFrame);
            PlayerCamera::Main()->SwitchCameraView();
        }
        fighter.RequireFight();
        client.ReturnHome();
    }
}

std::vector<double> MeasureSimulation(const Veteran& veteran) {
    constexpr float secondsPerMap = 120;
    Client client{{.dataDirectory = veteran.NewCopy(), .frameSeconds = 1.0f / 60}};
    Samples frameSeconds;
    FightOnEveryMap(client, secondsPerMap, [&] {
        const double start = ThreadSeconds();
        client.Step();
        frameSeconds.Add(ThreadSeconds() - start);
    });
    return {client.frameSeconds / frameSeconds.Mean()};
}

std::vector<double> MeasureFrames(const Veteran& veteran) {
    constexpr float secondsPerMap = 14;
    Client client{{.dataDirectory = veteran.NewCopy(), .hasWindow = true}};
    const MeteredDevice device;
    Samples gameSeconds, allocations, drawCalls, triangles, wallSeconds;
    FightOnEveryMap(client, secondsPerMap, [&] {
        const double wallStart = WallSeconds();
        const double gameStart = device.GameSeconds();
        const std::uint64_t allocationsBefore = AllocationCount();
        client.Step();
        Graphics::DrawFrame();
        const std::uint64_t allocated = AllocationCount() - allocationsBefore;
        gameSeconds.Add(device.GameSeconds() - gameStart);
        client.FinishDrawing();

        wallSeconds.Add(WallSeconds() - wallStart);
        allocations.Add(static_cast<double>(allocated));
        drawCalls.Add(Graphics::Statistics().drawCalls);
        triangles.Add(Graphics::Statistics().triangles);
    });
    return {gameSeconds.Percentile(99) * milliseconds, allocations.Median(), drawCalls.Max(), triangles.Max(),
            wallSeconds.Median() * milliseconds};
}

std::vector<double> MeasureLowestQuality(const Veteran& veteran) {
    constexpr float secondsPerMap = 8;
    Client client{{.dataDirectory = veteran.NewCopy(), .hasWindow = true}};
    SettingsManager::SetQualityLevel(0);
    Samples wallSeconds;
    FightOnEveryMap(client, secondsPerMap, [&] {
        const double start = WallSeconds();
        client.Step();
        client.Draw();
        wallSeconds.Add(WallSeconds() - start);
    });
    return {wallSeconds.Median() * milliseconds};
}

std::vector<double> MeasureMemory(const Veteran& veteran) {
    constexpr std::size_t raidCount = 10;
    constexpr float secondsPerRaid = 90;
    constexpr int framesPerDrawing = 45;
    Client client{{.dataDirectory = veteran.NewCopy(), .hasWindow = true}};
    client.ReachColony();

    std::vector<double> backHome;
    for (std::size_t raid = 0; raid < raidCount; ++raid) {
        client.Draw();
        client.EnterRaid(raidMaps[raid % raidMaps.size()]);
        Fighter fighter;
        int frame = 0;
        Fight(client, fighter, secondsPerRaid, [&] {
            client.Step();
            if (frame++ % framesPerDrawing == 0)
                client.Draw();
        });
        fighter.RequireFight();
        client.ReturnHome();
        backHome.push_back(ResidentMegabytes(getpid()));
    }
    // By then every map has been seen, and the raid was on the same one as the last.
    const std::size_t settled = raidMaps.size();
    const double growth = (backHome.back() - backHome[settled]) / static_cast<double>(raidCount - 1 - settled);
    return {PeakResidentMegabytes(getpid()), growth};
}

} // namespace

const Benchmark simulationBenchmark{{"raid_realtime_factor"}, MeasureSimulation};
const Benchmark frameBenchmark{
    {"frame_cpu_p99_ms", "frame_allocations_median", "draw_calls_max", "triangles_max", "software_default_frame_ms"},
    MeasureFrames};
const Benchmark lowestQualityBenchmark{{"software_frame_ms"}, MeasureLowestQuality};
const Benchmark clientMemoryBenchmark{{"client_peak_mb", "client_growth_mb_per_raid"}, MeasureMemory};

} // namespace ironhold
