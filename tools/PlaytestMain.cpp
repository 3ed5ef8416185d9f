#include "core/startup/GameManager.h"
#include "engine/scene/World.h"
#include "items/inventory/InventoryManager.h"
#include "items/progression/XPManager.h"
#include "platform/Platform.h"
#include "playtest/Campaign.h"
#include "playtest/Monkey.h"
#include "playtest/Playtest.h"
#include "raid/match/NetworkMatchManager.h"

#include <CLI/CLI.hpp>

#include <cctype>
#include <iostream>
#include <thread>

namespace ironhold {
namespace {

constexpr int usageError = 2;

enum class Mode { Idle, Raid, Campaign, Monkey };

struct Options {
    Mode mode = Mode::Idle;
    PlaytestOptions playtest;
    std::filesystem::path screenshots;
    RaidPlan plan;
    float seconds = 60;
    int raids = 3;
    bool onCue = false;
};

/// Saves a numbered picture of each moment, the first time that it comes in a scene of that name.
class Album : public Tracked {
public:
    Album(Bot& bot, Platform& platform, std::filesystem::path folder)
        : bot(bot), platform(platform), folder(std::move(folder)) {
        bot.onMoment.Subscribe(this, &Album::Take);
    }

    void Take(std::string_view moment) {
        if (!taken.emplace(World::ActiveScene().name, moment).second)
            return;
        std::string name = fmt::format("{:03}-", taken.size());
        for (const unsigned char letter : moment)
            name += std::isalnum(letter) ? static_cast<char>(letter) : '-';
        if (const Status saved = platform.CaptureTo(folder / (name + ".png")); !saved)
            bot.Fail(saved.Error());
    }

private:
    Bot& bot;
    Platform& platform;
    std::filesystem::path folder;
    std::set<std::pair<std::string, std::string>> taken;
};

/// The data folder of a run that was given none.
struct ScratchFolder {
    std::string path = std::filesystem::temp_directory_path() / "ironhold-playtest-XXXXXX";
    bool exists = mkdtemp(path.data()) != nullptr;

    ~ScratchFolder() {
        std::error_code ignored;
        if (exists)
            std::filesystem::remove_all(path, ignored);
    }
};

Status MakeFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    return error ? Status{Failure{fmt::format("Cannot use {}: {}", folder.string(), error.message())}} : Status{};
}

std::string DescribeProgress() {
    std::string guns;
    for (const GunData& gun : InventoryManager::Instance()->GetLoadout().Guns())
        guns += " " + gun.prefabName;
    return fmt::format("level {}, owning {}/{}, carrying{}", XPManager::GetLevel(), InventoryManager::WeaponResources(),
                       InventoryManager::ColonyResources(), guns.empty() ? " no gun" : guns);
}

/// Its last line is the outcome.
Script PlayMode(Bot& bot, const Options& options, std::string& outcome) {
    RaidReport report;
    int escapes = 0;
    const auto onRaid = [&escapes](const RaidReport& raid) {
        escapes += raid.outcome == MatchOverReason::Exited;
        fmt::print("{}; {}\n", raid.Describe(), DescribeProgress());
    };

    if (options.mode == Mode::Idle) {
        bot.answersDialogs = false;
        co_await Seconds{options.seconds};
        bot.Note("idle");
        outcome = fmt::format("idled for {} s, ending in \"{}\"", options.seconds, World::ActiveScene().name);
    } else if (options.mode == Mode::Raid) {
        co_await PlayOneRaid(bot, options.plan, report);
        outcome = report.Describe();
    } else if (options.mode == Mode::Campaign) {
        co_await PlayCampaign(bot, options.raids, onRaid);
        outcome =
            fmt::format("campaign finished: got out of {} of {} raids; {}", escapes, options.raids, DescribeProgress());
    } else {
        co_await PlayMonkey(bot, options.seconds);
        outcome = fmt::format("monkey survived {} s, ending in \"{}\"", options.seconds, World::ActiveScene().name);
    }
}

void WaitForCue() {
    fmt::print("ready\n");
    std::fflush(stdout);
    std::string line;
    std::getline(std::cin, line);
}

/// A server keeps real time, so a raid on one must too.
void RunToTheEnd(Playtest& playtest, float frameSeconds, bool onCue) {
    using Clock = std::chrono::steady_clock;
    const auto frame = std::chrono::round<Clock::duration>(std::chrono::duration<float>{frameSeconds});
    for (Clock::time_point due = Clock::now(); playtest.bot.IsPlaying();) {
        playtest.Step();
        const NetworkMatchManager* network = NetworkMatchManager::Current();
        if (network && std::exchange(onCue, false)) {
            WaitForCue();
            due = Clock::now();
        }
        due = network && GameManager::IsOnline() && !network->hostOnlyMatch ? due + frame : Clock::now();
        std::this_thread::sleep_until(due);
    }
}

Result<std::string> Play(Options options) {
    std::optional<ScratchFolder> scratch;
    if (options.playtest.dataDirectory.empty())
        options.playtest.dataDirectory = scratch.emplace().path;
    if (const Status made = MakeFolder(options.playtest.dataDirectory); !made)
        return Failure{made.Error()};

    Playtest playtest{options.playtest};
    std::unique_ptr<Platform> platform;
    std::optional<Album> album;
    if (!options.screenshots.empty()) {
        if (const Status made = MakeFolder(options.screenshots); !made)
            return Failure{made.Error()};
        Result<std::unique_ptr<Platform>> opened = Platform::Open({.size = options.playtest.size, .offscreen = true});
        if (!opened)
            return Failure{opened.Error()};
        platform = std::move(*opened);
        platform->drawsEveryFrame = false;
        album.emplace(playtest.bot, *platform, std::filesystem::absolute(options.screenshots));
    }
    if (const Status launched = playtest.Launch(); !launched)
        return Failure{launched.Error()};

    std::string outcome;
    playtest.bot.Start(PlayMode(playtest.bot, options, outcome));
    RunToTheEnd(playtest, options.playtest.frameSeconds, options.onCue);
    const Status status = playtest.bot.Outcome();
    if (status)
        return outcome;
    if (album)
        album->Take("failure");
    return Failure{status.Error()};
}

int Main(int argc, char** argv) {
    Options options;
    std::string size, map, server;

    CLI::App flags{"Plays Ironhold by script, without a window and as fast as it can.", "ironhold-playtest"};
    flags.require_subcommand(1)->fallthrough();
    flags.add_option("--data-dir", options.playtest.dataDirectory, "Where saves live (default: a temporary folder)")
        ->option_text("DIR");
    flags.add_option("--seed", options.playtest.seed, "Makes the run replay exactly")->option_text("N");
    flags.add_option("--screenshots", options.screenshots, "Renders, and saves a picture of every screen there")
        ->option_text("DIR");
    flags.add_option("--size", size, "The screen's size (default: 1280x720)")
        ->option_text("WxH")
        ->check(
            [](const std::string& text) { return ParseWindowSize(text) ? "" : "expected a size such as 1280x720"; });
    flags.add_flag("--log", options.playtest.logToConsole, "Prints the game's log");

    const auto addMode = [&](Mode mode, const char* name, const char* description) {
        return flags.add_subcommand(name, description)->callback([&options, mode] { options.mode = mode; });
    };
    for (CLI::App* timed : {addMode(Mode::Idle, "idle", "Starts up and touches nothing"),
                            addMode(Mode::Monkey, "monkey", "Random touches and keys, from the colony on")})
        timed->add_option("--seconds", options.seconds, "Of game time (default: 60)")
            ->option_text("N")
            ->check(CLI::NonNegativeNumber);
    addMode(Mode::Campaign, "campaign", "Creates a colony, plays the tutorials, and raids each map in turn")
        ->add_option("--raids", options.raids, "How many (default: 3)")
        ->option_text("N")
        ->check(CLI::NonNegativeNumber);

    CLI::App& raid = *addMode(Mode::Raid, "raid", "Fights, loots and makes for the exit");
    raid.add_option("--map", map, "Where")
        ->required()
        ->option_text("west|north|east")
        ->check([](const std::string& name) { return FindRaidMap(name) ? "" : "expected west, north or east"; });
    raid.add_option("--online", server, "Raids on a server, in real time")
        ->option_text("HOST[:PORT]")
        ->check([](const std::string& text) { return ParseServerAddress(text) ? "" : "expected HOST or HOST:PORT"; });
    const std::map<std::string, RaidStyle> styles{{"careful", RaidStyle::Careful},
                                                  {"lingering", RaidStyle::Lingering},
                                                  {"duelling", RaidStyle::Duelling},
                                                  {"exposed", RaidStyle::Exposed},
                                                  {"still", RaidStyle::Still}};
    raid.add_option("--style", options.plan.style,
                    "Leaves in time (the default), never, after a duel, stands in the open, or stands at the start and "
                    "only fights back")
        ->option_text("careful|lingering|duelling|exposed|still")
        ->transform(CLI::CheckedTransformer(styles));
    raid.add_flag("--on-cue", options.onCue, "Says \"ready\" and reads a line before it connects, to meet a partner");
    raid.add_flag("--top-down", options.plan.topDown, "Plays in the view from above");

    try {
        flags.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return flags.exit(error) == 0 ? EXIT_SUCCESS : usageError;
    }
    options.playtest.size = ParseWindowSize(size).value_or(options.playtest.size);
    options.playtest.server = ParseServerAddress(server);
    if (const RaidMap* chosen = FindRaidMap(map))
        options.plan.map = *chosen;

    const Result<std::string> outcome = Play(options);
    std::fflush(stdout);
    fmt::print(outcome ? stdout : stderr, "{}\n", outcome ? *outcome : "Failed: " + outcome.Error());
    return outcome ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace
} // namespace ironhold

int main(int argc, char** argv) {
    return ironhold::Main(argc, argv);
}
