// A dedicated server in real time, with whole games for its clients, over UDP on the loopback interface.

#include "bench/Benchmarks.h"

#include "app/game/Server.h"
#include "bench/ChildProcess.h"
#include "bench/Client.h"
#include "bench/Fighter.h"
#include "bench/Gauges.h"
#include "bench/Reinforcements.h"
#include "bench/Samples.h"
#include "bench/Veteran.h"
#include "characters/human/Human.h"
#include "core/startup/GameManager.h"
#include "engine/base/Time.h"
#include "engine/net/UdpTransport.h"
#include "raid/match/MatchManager.h"
#include "raid/match/NetworkMatchManager.h"
#include "services/Config.h"

#include <unistd.h>

#include <atomic>
#include <list>
#include <thread>

namespace ironhold {
namespace {

constexpr int fewMatches = 8;
constexpr int lightMatches = 16;
constexpr int manyMatches = 64;
/// What one core is meant to carry, and where the search for the most that it holds begins.
constexpr int coreMatches = 128;
constexpr int matchStep = 16;
constexpr int mostMatches = ServerOptions::defaultMaxConnections / Match::maxPlayerCount;
constexpr int clientProcessCount = 4;
/// For the players and the raiders to find each other.
constexpr double approachSeconds = 6;
constexpr double measuredSeconds = 12;
constexpr double longestWait = 120;
constexpr int ampleHealth = 10'000;
/// A server holds its matches when each step takes no longer than this at the 99th percentile...
constexpr double longestStepSeconds = 0.02;
/// ...and it keeps up with real time, to within a step or so in a second.
constexpr double leastStepsPerSecond = 0.99 / Time::physicsStep;
/// The clients' addresses, one each, all of this machine and none of them the server's.
constexpr std::string_view clientNetwork = "127.0";
constexpr int addressesPerBlock = 254;

/// What the server and the clients' processes tell each other.
struct Board {
    std::atomic<int> port;
    std::atomic<bool> measuring;

    struct Report {
        std::atomic<int> playersIn;
        /// The most that any of its clients received. 0 until the measurement is over.
        std::atomic<double> bytesPerSecond;
    };
    std::array<Report, clientProcessCount> reports;
};

/// Holds a loop to real time, without making up for time lost.
class Metronome {
public:
    explicit Metronome(double beatSeconds) : beatSeconds(beatSeconds) {}

    void AwaitBeat() {
        due = std::max(due + beatSeconds, WallSeconds());
        std::this_thread::sleep_for(std::chrono::duration<double>{due - WallSeconds()});
    }

private:
    double beatSeconds;
    double due = WallSeconds();
};

// The clients

/// One process's share of the players, who set out in pairs.
class Crowd {
public:
    Crowd(const Veteran& veteran, Board& board, int index) : veteran(veteran), board(board), index(index) {}

    /// Plays until the process is ended.
    [[noreturn]] void Play(int pairCount) {
        while (board.port == 0)
            metronome.AwaitBeat();
        for (int pair = 0; pair < pairCount; ++pair)
            AddPair();
        while (!board.measuring)
            PlayFrame();
        MeasureTraffic();
        for (;;)
            PlayFrame();
    }

private:
    struct Member {
        explicit Member(const ClientOptions& options) : client(options) {}

        Client client;
        Fighter fighter;
        bool isIn = false;
    };

    void AddPair() {
        std::array<Client*, Match::maxPlayerCount> pair{};
        for (Client*& client : pair) {
            const std::size_t number = members.size() * clientProcessCount + static_cast<std::size_t>(index);
            client =
                &members.emplace_back(ClientOptions{.dataDirectory = veteran.NewCopy(), .seed = number + 1}).client;
            Transport::Use(std::make_shared<UdpTransport>(AddressOf(number)));
            GameManager::SetOnline(true);
            Config::Get().serverPort = board.port;
            client->ReachColony();
        }
        for (Client* client : pair)
            client->SetOutFor(raidMaps.front());
        PlayFrame();
    }

    void PlayFrame() {
        for (Member& member : members) {
            member.client.MakeCurrent();
            if (member.isIn) {
                member.fighter.Act();
            } else if (Client::IsInRaid()) {
                if (NetworkManager::Current()->Role() != NetworkRole::ClientOnly)
                    Abandon("a player could not reach the server, and plays offline");
                member.isIn = true;
                ++Report().playersIn;
            }
            member.client.Step();
        }
        metronome.AwaitBeat();
    }

    void MeasureTraffic() {
        const std::vector<double> before = BytesReceived();
        const double start = WallSeconds();
        while (board.measuring)
            PlayFrame();
        const double seconds = WallSeconds() - start;
        const std::vector<double> after = BytesReceived();

        Samples rates;
        for (std::size_t i = 0; i < after.size(); ++i)
            rates.Add((after[i] - before[i]) / seconds);
        Report().bytesPerSecond = rates.Max();
    }

    std::vector<double> BytesReceived() {
        std::vector<double> bytes;
        for (Member& member : members) {
            member.client.MakeCurrent();
            bytes.push_back(static_cast<double>(NetworkClient::GetTraffic().received));
        }
        return bytes;
    }

    /// 127.0.0.1 is left to the server.
    static std::string AddressOf(std::size_t client) {
        const auto block = static_cast<int>(client) / addressesPerBlock;
        return fmt::format("{}.{}.{}", clientNetwork, block + 1, static_cast<int>(client) % addressesPerBlock + 1);
    }

    Board::Report& Report() { return board.reports[static_cast<std::size_t>(index)]; }

    const Veteran& veteran;
    Board& board;
    int index;
    std::list<Member> members;
    Metronome metronome{defaultFrameSeconds};
};

// The server

std::vector<Match*> Matches() {
    return NetworkMatchManager::Current()->matches->GetMatches();
}

void ForEachRaider(void (*visit)(Human&)) {
    for (const Match* match : Matches())
        for (const Ref<NetworkIdentity>& raider : match->AIHumans())
            if (Human* human = raider->GetObject().Get<Human>(); !human->IsIncapacitated())
                visit(*human);
}

class MeasuredServer {
public:
    explicit MeasuredServer(Board& board) : board(board) {
        Config::Get().serverPort = 0; // Any that is free.
        // With its default limits: each client leaves from an address of its own.
        if (const Status status = StartRaidServer({}); !status)
            Abandon(status.Error());
        ServeFor(0.5);
        board.port = NetworkServer::Port();
    }

    struct Measurement {
        /// The thread's time that each step took.
        Samples steps;
        double stepsPerSecond;
        /// Characters on their feet, players included, as the measurement begins and ends.
        int standingAtStart;
        int standingAtEnd;
    };

    /// Once that many matches are in a fight, which reinforcements keep at its strength.
    Measurement Measure(int matchCount) {
        ServeUntil("join", [&] { return PlayersIn() == matchCount * Match::maxPlayerCount; });
        ServeFor(approachSeconds);

        // From here on the raiders can die, and are replaced.
        ForEachRaider([](Human& raider) { raider.stats.health = raider.stats.maxHealth; });
        reinforcements.HoldPresentStrength();
        Measurement measurement{.standingAtStart = Reinforcements::Standing()};
        board.measuring = true;
        const double start = WallSeconds();
        measurement.steps = ServeFor(measuredSeconds);
        measurement.stepsPerSecond = measuredSeconds / Time::physicsStep / (WallSeconds() - start);
        measurement.standingAtEnd = Reinforcements::Standing();
        board.measuring = false;
        const auto isIn = [](const Board::Report& report) { return report.bytesPerSecond > 0; };
        ServeUntil("report", [&] { return std::ranges::all_of(board.reports, isIn); });

        const auto isPair = [](const Match* match) { return std::ssize(match->Players()) == Match::maxPlayerCount; };
        if (std::ranges::count_if(Matches(), isPair) != matchCount)
            Abandon("the players were not all in matches of two");
        return measurement;
    }

private:
    int PlayersIn() const {
        int count = 0;
        for (const Board::Report& report : board.reports)
            count += report.playersIn;
        return count;
    }

    double Step() {
        metronome.AwaitBeat();
        // So that the first match to start is as full as the last when the measurement begins.
        if (!board.measuring)
            ForEachRaider([](Human& raider) { raider.stats.health = ampleHealth; });
        else
            reinforcements.Send();
        const double start = ThreadSeconds();
        app.Step(Time::physicsStep);
        return ThreadSeconds() - start;
    }

    Samples ServeFor(double seconds) {
        Samples steps;
        for (const double end = Time::Now() + seconds; Time::Now() < end;)
            steps.Add(Step());
        return steps;
    }

    void ServeUntil(std::string_view deed, const std::function<bool()>& isDone) {
        for (const double end = WallSeconds() + longestWait; !isDone(); Step())
            if (WallSeconds() > end)
                Abandon(fmt::format("the clients did not all {}", deed));
    }

    Board& board;
    QuietApp app;
    Reinforcements reinforcements;
    Metronome metronome{Time::physicsStep};
};

/// Of the server program itself, which links none of what this one needs for drawing.
double IdleMegabytes() {
    // Of no fixed port is it known that it is free.
    const std::string port = std::to_string(20'000 + getpid() % 10'000);
    const ChildProcess server{"ironhold-server", {"--map", std::string{raidMaps.front().name}, "--port", port}};
    std::this_thread::sleep_for(std::chrono::seconds{2});
    const double megabytes = ResidentMegabytes(server.Id());
    if (std::isnan(megabytes))
        Abandon("the server program did not stay up");
    return megabytes;
}

struct ServerCosts {
    int matchCount;
    double stepP99Seconds;
    double stepSecondsPerMatch;
    double stepsPerSecond;
    int standingAtStart;
    int standingAtEnd;
    double megabytesPerMatch;
    double clientBytesPerSecond;

    bool KeepsUp() const { return stepsPerSecond >= leastStepsPerSecond; }
    bool Holds() const { return KeepsUp() && stepP99Seconds <= longestStepSeconds; }
};

ServerCosts Serve(const Veteran& veteran, int matchCount) {
    const std::shared_ptr<Board> board = MakeSharedWithChildren<Board>();
    std::list<ChildProcess> crowds;
    for (int index = 0; index < clientProcessCount; ++index)
        crowds.emplace_back([&] { Crowd{veteran, *board, index}.Play(matchCount / clientProcessCount); });

    MeasuredServer server{*board};
    const double idleMegabytes = ResidentMegabytes(getpid());
    const MeasuredServer::Measurement measured = server.Measure(matchCount);
    crowds.clear();
    Samples traffic;
    for (const Board::Report& report : board->reports)
        traffic.Add(report.bytesPerSecond);
    return {matchCount,
            measured.steps.Percentile(99),
            measured.steps.Mean() / matchCount,
            measured.stepsPerSecond,
            measured.standingAtStart,
            measured.standingAtEnd,
            (ResidentMegabytes(getpid()) - idleMegabytes) / matchCount,
            traffic.Max()};
}

/// Says on the error stream how each count went, so that a server that falls behind is never passed over in silence.
ServerCosts ServeAndTell(const Veteran& veteran, int matchCount) {
    const ServerCosts costs = InChild([&] { return Serve(veteran, matchCount); });
    fmt::print(stderr,
               "{} matches: step p99 {:.2f} ms, mean {:.2f} ms, {:.1f} steps a second, {} standing at the start and {} "
               "at the end{}\n",
               matchCount, costs.stepP99Seconds * 1000, costs.stepSecondsPerMatch * matchCount * 1000,
               costs.stepsPerSecond, costs.standingAtStart, costs.standingAtEnd,
               costs.KeepsUp() ? "" : ": the server fell behind real time");
    return costs;
}

/// The most matches, a multiple of `matchStep`, that one server holds, by halving the gap between the most that are
/// known to be held and the fewest that are known not to be. More matches are taken to cost no less.
int MostMatchesHeld(const Veteran& veteran, std::span<const ServerCosts> known) {
    int held = 0;
    int notHeld = mostMatches + matchStep;
    for (const ServerCosts& costs : known) {
        if (costs.Holds())
            held = std::max(held, costs.matchCount);
        else
            notHeld = std::min(notHeld, costs.matchCount);
    }
    while (notHeld - held > matchStep) {
        const int count = (held + notHeld) / 2 / matchStep * matchStep;
        (ServeAndTell(veteran, count).Holds() ? held : notHeld) = count;
    }
    return held;
}

std::vector<double> MeasureServer(const Veteran& veteran) {
    const ServerCosts few = ServeAndTell(veteran, fewMatches);
    const ServerCosts light = ServeAndTell(veteran, lightMatches);
    const ServerCosts many = ServeAndTell(veteran, manyMatches);
    const ServerCosts core = ServeAndTell(veteran, coreMatches);
    return {static_cast<double>(MostMatchesHeld(veteran, std::array{few, light, many, core})),
            core.stepSecondsPerMatch / light.stepSecondsPerMatch,
            many.stepP99Seconds * 1000,
            many.stepsPerSecond,
            static_cast<double>(many.standingAtStart),
            static_cast<double>(many.standingAtEnd),
            many.stepSecondsPerMatch * 1000,
            many.stepSecondsPerMatch / few.stepSecondsPerMatch,
            many.megabytesPerMatch,
            IdleMegabytes(),
            many.clientBytesPerSecond / 1000};
}

} // namespace

const Benchmark serverBenchmark{{"server_matches_per_core", "server_scaling_ratio_128_matches",
                                 "server_step_p99_ms_64_matches", "server_steps_per_second_64_matches",
                                 "server_standing_at_start_64_matches", "server_standing_at_end_64_matches",
                                 "server_step_ms_per_match", "server_scaling_ratio", "server_mb_per_match",
                                 "server_idle_mb", "client_kb_per_second"},
                                MeasureServer};

} // namespace ironhold
