// What a fight costs on the player's device.

#include "bench/Benchmarks.h"

#include "ai/Raider.h"
#include "bench/AllocationStacks.h"
#include "bench/ChildProcess.h"
#include "bench/Client.h"
#include "bench/Fighter.h"
#include "bench/MeteredDevice.h"
#include "bench/Reinforcements.h"
#include "bench/Samples.h"
#include "bench/Veteran.h"
#include "characters/camera/PlayerCamera.h"
#include "characters/player/Player.h"
#include "characters/weapons/Gun.h"
#include "core/menus/LoadingScreenUI.h"
#include "core/settings/SettingsManager.h"
#include "core/util/NavMeshUtils.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/Synthesizer.h"
#include "engine/base/Time.h"
#include "engine/render/Display.h"
#include "engine/render/Graphics.h"
#include "platform/audio/OpenAlDevice.h"
#include "raid/match/MatchManager.h"
#include "raid/match/MatchSpawner.h"
#include "raid/match/NetworkMatchManager.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace ironhold {
namespace {

constexpr double milliseconds = 1000;
/// For the player and the raiders to find each other.
constexpr float approachSeconds = 15;
/// How much longer the approach may go on for the player to have a raider in its sights. After a few fights nobody may
/// be left in reach, and the reinforcements come from spawn points across the map.
constexpr double longestApproachSeconds = 60;
/// A frame that takes longer than this on the game thread, the driver left out, misses a frame of the display.
constexpr double hitchSeconds = 0.016;

/// Fights for `seconds` with the full number of characters. `playFrame` must step the client.
void Fight(Client& client, Fighter& fighter, float seconds, const std::function<void()>& playFrame) {
    Reinforcements reinforcements;
    for (int frames = RoundToInt(seconds / client.frameSeconds); frames > 0; --frames) {
        reinforcements.Send();
        fighter.Act();
        playFrame();
    }
}

/// Fights until the player has a raider in its sights, so that however short the measurement that follows, it is one
/// of a fight.
void Approach(Client& client, Fighter& fighter) {
    Fight(client, fighter, approachSeconds, [&] { client.Step(); });
    Reinforcements reinforcements;
    for (const double end = Time::Now() + longestApproachSeconds; !fighter.SeesQuarry(); client.Step()) {
        if (Time::Now() > end)
            Abandon("nobody came within reach");
        reinforcements.Send();
        fighter.Act();
    }
    fighter.ForgetShots();
    // The device counts the pictures that undrawn steps take, such as loot's floating texts, into the next frame that
    // it finishes: a minute of them is no one frame's work.
    if (GraphicsDevice* device = Graphics::Device())
        device->FinishFrame();
}

bool ShowsLoadingScreen() {
    return World::Find<LoadingScreenUI>() != nullptr;
}

/// What the frame benchmark reads of a frame.
struct FrameReading {
    double wallSeconds;
    /// The game thread's, less what it spent in the graphics driver.
    double gameSeconds;
    /// The game thread's, the driver's time included.
    double threadSeconds;
    std::uint64_t allocations;
    int drawCalls;
    int triangles;
};

/// Reads the frames that it plays.
class FrameMeter {
public:
    explicit FrameMeter(Client& client) : client(client) {}

    /// Steps the client and draws the frame to the last pixel.
    FrameReading Read() {
        const double wallStart = WallSeconds();
        const double threadStart = ThreadSeconds();
        const double gameStart = device.GameSeconds();
        const std::uint64_t allocationsBefore = AllocationCount();
        stacks.Watch();
        client.Step();
        Graphics::DrawFrame();
        const std::uint64_t allocated = AllocationCount() - allocationsBefore;
        stacks.Gather();
        const double game = device.GameSeconds() - gameStart;
        client.FinishDrawing();
        return {.wallSeconds = WallSeconds() - wallStart,
                .gameSeconds = game,
                .threadSeconds = ThreadSeconds() - threadStart,
                .allocations = allocated,
                .drawCalls = Graphics::Statistics().drawCalls,
                .triangles = Graphics::Statistics().triangles};
    }

    /// Counts the frame last read among the measured ones.
    void Add(const FrameReading& frame) {
        stacks.Keep();
        wallSeconds.Add(frame.wallSeconds);
        gameSeconds.Add(frame.gameSeconds);
        threadSeconds.Add(frame.threadSeconds);
        allocations.Add(static_cast<double>(frame.allocations));
        drawCalls.Add(frame.drawCalls);
        triangles.Add(frame.triangles);
    }

    void Play() { Add(Read()); }

    /// The frames so far that took longer than `seconds` on the game thread, the driver left out.
    double Hitches(double seconds) const { return gameSeconds.CountAbove(seconds); }
    double AllocatingPercent() const { return allocations.CountAbove(0) * 100 / allocations.Count(); }

    MeteredDevice device;
    Samples gameSeconds, threadSeconds, allocations, drawCalls, triangles, wallSeconds;

private:
    Client& client;
    AllocationStacks stacks;
};

/// From the colony, with every frame drawn as on a player's device, the loading screen's too. Returns the reading of
/// the first frame that shows the raid.
FrameReading EnterRaidDrawn(Client& client, FrameMeter& meter, const RaidMap& map) {
    client.SetOutFor(map);
    client.StepUntil("the raid", [&] {
        client.Draw();
        return Client::IsInRaid();
    });
    for (const double end = Time::Now() + 30;;) {
        const FrameReading frame = meter.Read();
        if (!ShowsLoadingScreen())
            return frame;
        if (Time::Now() > end)
            Abandon("the loading screen stayed");
    }
}

/// On each map, fights for `seconds`: half of them seen from above, and half over the shoulder. With a `meter`, the
/// raid is entered with every frame drawn, the loading screen's too, as on a player's device, and the first frame that
/// shows the raid is added to the meter's readings.
void FightOnEveryMap(Client& client, float seconds, const std::function<void()>& playFrame,
                     FrameMeter* meter = nullptr) {
    client.ReachColony();
    for (const RaidMap& map : raidMaps) {
        if (meter)
            meter->Add(EnterRaidDrawn(client, *meter, map));
        else
            client.EnterRaid(map);
        Fighter fighter;
        Approach(client, fighter);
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
    FrameMeter meter{client};
    FightOnEveryMap(
        client, secondsPerMap, [&] { meter.Play(); }, &meter);
    return {meter.gameSeconds.Percentile(99) * milliseconds,
            meter.threadSeconds.Percentile(99) * milliseconds,
            meter.Hitches(hitchSeconds),
            meter.allocations.Median(),
            meter.AllocatingPercent(),
            meter.drawCalls.Max(),
            meter.triangles.Max(),
            meter.wallSeconds.Median() * milliseconds};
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

// A crowd

constexpr int crowdSize = 16;
constexpr int crowdHealth = 100'000;

/// Whether the camera sees `point` at all, on its screen and in front of it.
bool IsInView(const Camera& camera, Vec3 point) {
    const Vec3 screen = camera.WorldToScreen(point);
    const Vec2 size{camera.TargetSize()};
    return screen.z > 0 && screen.x >= 0 && screen.y >= 0 && screen.x <= size.x && screen.y <= size.y;
}

/// The raiders of the player's match that stand and hold a gun.
std::vector<Raider*> ArmedRaiders() {
    std::vector<Raider*> raiders = World::FindAll<Raider>();
    std::erase_if(raiders, [](const Raider* raider) { return raider->IsIncapacitated() || !raider->equippedGun; });
    return raiders;
}

/// Keeps `crowdSize` armed raiders, as well as the player, in the camera's view. They fight the player, who stands and
/// takes it.
class Crowd {
public:
    /// Before each frame. True when the frame to come shows the whole crowd.
    bool Gather() {
        Player& player = *Player::Local();
        player.stats.health = player.stats.maxHealth = crowdHealth;
        std::vector<Raider*> raiders = ArmedRaiders();
        if (std::ssize(raiders) < crowdSize && Time::Now() >= nextSpawn)
            Spawn(player);
        const Camera* camera = Camera::Main();
        if (!camera)
            return false;
        int inView = 0;
        for (Raider* raider : raiders) {
            raider->stats.health = raider->stats.maxHealth = crowdHealth;
            if (inView == crowdSize)
                break;
            if (!IsInView(*camera, raider->Position() + Vec3{0, 1, 0}))
                raider->GetObject().SetPosition(PlaceInView(player, inView));
            ++inView;
        }
        return inView == crowdSize && IsInView(*camera, player.Position() + Vec3{0, 1, 0});
    }

private:
    void Spawn(Player& player) {
        nextSpawn = Time::Now() + 0.1;
        MatchManager& manager = *NetworkMatchManager::Current()->matches;
        MatchSpawner& spawner = *manager.GetObject().Get<MatchSpawner>();
        for (Match* match : manager.GetMatches())
            spawner.CreateRaider(*match, {.position = PlaceInView(player, 0)}, 0, nullptr);
    }

    /// A point of the mesh a few metres in front of the player, spread out by `index`.
    static Vec3 PlaceInView(const Player& player, int index) {
        const Object& object = player.GetObject();
        const float across = static_cast<float>(index % 4) * 1.6f - 2.4f;
        const float ahead = 4 + static_cast<float>(index / 4) * 1.5f;
        return NavMeshUtils::GetNavMeshRandomPointSphere(
            player.Position() + object.Forward() * ahead + object.Right() * across, 0.5f);
    }

    double nextSpawn = 0;
};

/// Draws the frame again, bare, and returns the wall time spent in the device and in waiting for the driver to finish.
double BareFrameSeconds(Client& client, MeteredDevice& device) {
    device.bare = true;
    const double drawing = device.WallSeconds();
    Graphics::DrawFrame();
    const double finishStart = WallSeconds();
    client.FinishDrawing();
    device.bare = false;
    return device.WallSeconds() - drawing + WallSeconds() - finishStart;
}

/// With IRONHOLD_BENCH_CAPTURES naming a folder, the crowd's frame after the measured ones of each view is saved there,
/// so that a change to the drawing can be seen to leave the picture as it was.
void CaptureCrowd(Client& client, std::string_view mapName, int view) {
    const char* folder = std::getenv("IRONHOLD_BENCH_CAPTURES");
    if (!folder || !*folder)
        return;
    Display::CaptureScreen(std::filesystem::path{folder} / fmt::format("crowd-{}-{}.png", mapName, view));
    client.Step();
}

/// Frames with `crowdSize` armed raiders and the player in one view, at the default quality, on each map and in both
/// views; and the bare floor of the same frames: the device's passes over the whole screen, without a mesh or a shape.
std::vector<double> MeasureCrowd(const Veteran& veteran) {
    constexpr float gatherSeconds = 20;
    constexpr int framesPerView = 150;
    Client client{{.dataDirectory = veteran.NewCopy(), .hasWindow = true}};
    FrameMeter meter{client};
    Samples floorSeconds;
    client.ReachColony();
    for (const RaidMap& map : raidMaps) {
        EnterRaidDrawn(client, meter, map);
        Crowd crowd;
        for (int view = 0; view < 2; ++view) {
            int measured = 0;
            for (const double end = Time::Now() + gatherSeconds; measured < framesPerView;) {
                if (Time::Now() > end)
                    Abandon(fmt::format("the crowd never gathered in {}", map.name));
                if (!crowd.Gather()) {
                    client.Step();
                    client.Draw();
                    continue;
                }
                meter.Play();
                ++measured;
                floorSeconds.Add(BareFrameSeconds(client, meter.device));
            }
            CaptureCrowd(client, map.name, view);
            PlayerCamera::Main()->SwitchCameraView();
        }
        client.ReturnHome();
    }
    return {meter.drawCalls.Max(), meter.triangles.Max(), meter.wallSeconds.Max() * milliseconds,
            floorSeconds.Max() * milliseconds};
}

// Memory

/// Mixes the sound of the current app, as speakers would take it.
class Loopback {
public:
    explicit Loopback(float frameSeconds)
        : frames(static_cast<std::size_t>(std::lround(frameSeconds * soundSampleRate))) {
        std::unique_ptr<OpenAlDevice> opened = OpenAlDevice::OpenLoopback();
        if (!opened)
            Abandon("no loopback sound device");
        device = opened.get();
        Mixer::Get().SetDevice(std::move(opened));
    }

    /// After each frame.
    void Mix() { device->Render(frames); }

private:
    OpenAlDevice* device;
    std::vector<Vec2> frames;
};

std::vector<double> MeasureMemory(const Veteran& veteran) {
    // Every frame is drawn, so the raids are fewer and shorter than a player's evening: seven, of 30 s of fighting.
    constexpr std::size_t raidCount = 7;
    constexpr float secondsPerRaid = 30;
    Client client{{.dataDirectory = veteran.NewCopy(), .hasWindow = true}};
    Loopback sound{client.frameSeconds};
    client.ReachColony();

    std::vector<double> backHome;
    for (std::size_t raid = 0; raid < raidCount; ++raid) {
        client.Draw();
        client.SetOutFor(raidMaps[raid % raidMaps.size()]);
        client.StepUntil("the raid's controls", [&] {
            client.Draw();
            sound.Mix();
            return Client::IsInRaid() && !ShowsLoadingScreen() && !Player::Local()->IsBusy();
        });
        Fighter fighter;
        Fight(client, fighter, secondsPerRaid, [&] {
            client.Step();
            client.Draw();
            sound.Mix();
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
const Benchmark frameBenchmark{{"frame_cpu_p99_ms", "game_thread_p99_ms", "hitch_frames", "frame_allocations_median",
                                "allocating_frames_percent", "draw_calls_max", "triangles_max",
                                "software_default_frame_ms"},
                               MeasureFrames};
const Benchmark lowestQualityBenchmark{{"software_frame_ms"}, MeasureLowestQuality};
const Benchmark crowdBenchmark{
    {"crowd_draw_calls_max", "crowd_triangles_max", "crowd_software_frame_ms", "crowd_floor_frame_ms"}, MeasureCrowd};
const Benchmark clientMemoryBenchmark{{"client_peak_mb", "client_growth_mb_per_raid"}, MeasureMemory};

} // namespace ironhold
