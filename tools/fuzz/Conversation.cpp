/*
 * Turns a flat run of bytes into messages, alters them, and plays them to a listening game over a
 * simulated network. Split and Join convert between the two forms, so that changes work on whole
 * messages and the framing is written anew afterwards. Serve or SetOut prepares a game, Accept
 * then yields the peer, and Replay speaks to it. Several games can live in one process, and static
 * lookups answer for the current one, so code that asks them first makes the right game current. A
 * bystander's progress is noted before its raid and compared with its save after it.
 */
#include "fuzz/Conversation.h"

#include "app/game/Server.h"
#include "characters/player/Player.h"
#include "colony/ColonyManager.h"
#include "core/startup/GameManager.h"
#include "items/inventory/InventoryManager.h"
#include "items/progression/XPManager.h"
#include "raid/exits/Exit.h"
#include "raid/match/MatchSpawner.h"
#include "raid/match/NetworkMatchManager.h"
#include "raid/results/MatchResultsUI.h"

#include <algorithm>
#include <cctype>

namespace ironhold::Conversation {
namespace {

/// Each is a kind and a body, or empty for the end of a frame.
using Messages = std::vector<Bytes>;

// Bounds the time that one input can take: 100 frames of 0.1 seconds are 10 seconds of play.
constexpr int maxFrames = 100;
constexpr int maxChanges = 8;
/// Long enough for a backpack to appear and a grenade to go off.
constexpr int closingFrames = 8;
// Eight of these make 4 seconds after the last message.
constexpr float closingFrameSeconds = 0.5f;
/// Enough for somebody to shoot at, and few enough to be quick.
constexpr int humansInMatch = 4;

constexpr std::array awkwardFloats{0.0f, -1.0f, 1e-30f, 1e6f, 3e38f, -3e38f};

/// What is left once the framing breaks counts as a last message.
Messages Split(ByteView input) {
    Messages messages;
    for (WireReader reader{input}; reader.Remaining() > 0;) {
        const std::size_t size = reader.ReadCompact();
        // A length that promises more than is left is cut to the rest: with 200 announced and 5
        // bytes remaining, the message has 5.
        const ByteView message = reader.ReadBytes(std::min(size, reader.Remaining()));
        messages.emplace_back(message.begin(), message.end());
    }
    return messages;
}

Bytes Join(std::span<const Bytes> messages) {
    WireWriter writer;
    for (const Bytes& message : messages) {
        // An empty message becomes a bare length of zero, which Split reads back as an empty
        // message.
        writer.WriteCompact(static_cast<std::uint32_t>(message.size()));
        writer.WriteBytes(message);
    }
    return {writer.View().begin(), writer.View().end()};
}

/// Writes over a part of the body, which keeps its length.
void Overwrite(Bytes& message, ByteView value, RandomStream& random) {
    // The start lies between 1 and the difference of the sizes, so the kind in byte 0 stays and
    // the value fits. For 10 bytes and a value of 4, it starts at 1 to 6 and ends at byte 9 at the
    // latest. A message no longer than the value is left alone, which also keeps the divisor above
    // zero.
    if (message.size() > value.size())
        std::ranges::copy(value, &message[1 + random.Next() % (message.size() - value.size())]);
}

/// Replaces one of the things that look like a text: a length, and that many letters.
void ReplaceText(Bytes& message, RandomStream& random) {
    std::vector<std::pair<std::ptrdiff_t, std::ptrdiff_t>> texts;
    // Nothing marks where a text begins, so every offset is tried, and candidates may overlap.
    // Those of fewer than two letters are passed over.
    for (std::size_t start = 0; start < message.size(); ++start) {
        WireReader reader{ByteView{message}.subspan(start)};
        const auto text = reader.Read<std::string>();
        if (reader && text.size() > 1 && std::ranges::all_of(text, [](unsigned char c) { return std::isprint(c); }))
            texts.emplace_back(start, message.size() - reader.Remaining());
    }
    if (texts.empty())
        return;
    const auto [first, last] = PickFrom(texts, random);
    const auto names = AwkwardNames();
    const Bytes name = ToWire(PickFrom(names, random));
    // The range covers the old length as well as the letters, and the new name brings its own
    // length, so the text still reads as one. The message may change size, which Join accounts
    // for.
    message.insert(message.erase(message.begin() + first, message.begin() + last), name.begin(), name.end());
}

/// A stream's sample, or any other run of compact numbers, stays readable when one of them grows.
void WidenNumber(Bytes& message, RandomStream& random) {
    constexpr std::uint32_t largestInSample = 2'000'000;
    WireWriter number;
    number.WriteCompact(static_cast<std::uint32_t>(random.Next() % largestInSample));
    // One byte gives way to a whole compact number, so the message can grow. It must not be empty,
    // or the remainder would divide by zero.
    const auto at = message.begin() + static_cast<std::ptrdiff_t>(random.Next() % message.size());
    message.insert(message.erase(at), number.View().begin(), number.View().end());
}

// Expects a message that is not empty, which Mutate checks. Of the eight draws, 6 and 7 both fall
// to the default, so replacing a text is twice as likely as any other change.
void Change(Bytes& message, RandomStream& random) {
    constexpr std::size_t headerSize = 4;
    constexpr int commonIds = 48;
    constexpr std::size_t growth = 32;
    const auto smallNumber = static_cast<std::uint8_t>(random.Next() % commonIds);
    switch (random.Next() % 8) {
    case 0: return Overwrite(message, ToWire(PickFrom(awkwardNumbers, random)), random);
    case 1: return Overwrite(message, ToWire(PickFrom(awkwardFloats, random)), random);
    case 2: return Overwrite(message, ToWire(smallNumber), random);
    // Unlike Overwrite, this can hit byte 0 and so turn the message into another kind.
    case 3: message[random.Next() % std::min(message.size(), headerSize)] = smallNumber; return;
    case 4: return WidenNumber(message, random);
    case 5: return MutateBlindly(message, message.size() + growth);
    default: return ReplaceText(message, random);
    }
}

} // namespace

// `other` only donates messages, while the result grows out of `input`. The plain mutator passes
// the same bytes for both, and then a donated message is a repeat of one that the input already
// had.
Bytes Mutate(ByteView input, ByteView other, RandomStream& random) {
    Messages messages = Split(input);
    const Messages donors = Split(other);
    const auto anywhere = [&] { return messages.begin() + static_cast<long>(random.Next() % messages.size()); };
    // Most changes only reorder, since the first malformed message ends the conversation.
    for (auto changes = 1 + random.Next() % maxChanges; changes > 0 && !messages.empty(); --changes) {
        // Picked afresh for each change, since erasing and inserting invalidate iterators. The
        // loop's condition guarantees that there is a message to pick.
        const auto at = anywhere();
        // Draws 0 to 2 drop, swap or insert whole messages. Draws 3 and 4 alter the bytes of one,
        // unless it marks the end of a frame.
        switch (random.Next() % 5) {
        case 0: messages.erase(at); break;
        case 1: std::iter_swap(at, anywhere()); break;
        case 2:
            if (!donors.empty())
                messages.insert(at, PickFrom(donors, random));
            break;
        default:
            if (!at->empty())
                Change(*at, random);
        }
    }
    return Join(messages);
}

void Replay(ByteView input, Link& link, PeerId peer, SimulatedNetwork& network, FuzzedGame& listener,
            Bystander* bystander) {
    bool hungUp = false;
    const auto step = [&](float seconds) {
        network.Advance(seconds);
        listener.Step(seconds);
        if (bystander)
            bystander->Step(seconds);
        // Takes all waiting events, and the flag stays set once a disconnect is among them.
        while (const std::optional<LinkEvent> event = link.Poll())
            hungUp |= event->kind == LinkEvent::Kind::Disconnected;
    };
    int frames = 0;
    for (const Bytes& message : Split(input)) {
        if (hungUp)
            return;
        // Only an empty message moves time, so several full ones in a row are sent within the same
        // frame. Past the limit, empty ones are skipped, but the messages after them are still
        // sent.
        if (!message.empty())
            link.Send(peer, Channel::Reliable, Join({&message, 1}));
        else if (frames++ < maxFrames)
            step(frameSeconds);
    }
    for (int frame = 0; frame < closingFrames && !hungUp; ++frame)
        step(closingFrameSeconds);
}

void Serve(FuzzedGame& game, const std::shared_ptr<SimulatedNetwork>& network) {
    constexpr int loadingFrames = 10;
    Transport::Use(network);
    Require(static_cast<bool>(StartRaidServer({})), "the server starts");
    NetworkMatchManager::Current()->GetObject().Get<MatchSpawner>()->maxHumans = humansInMatch;
    game.StepFrames(loadingFrames, frameSeconds);
}

void SetOut(const std::shared_ptr<Transport>& network) {
    Transport::Use(network);
    GameManager::SetOnline(true);
    SceneLoader::Load(raidMaps.front().loadingScene);
}

Bystander::Bystander(const std::shared_ptr<SimulatedNetwork>& network, FuzzedGame& server) {
    constexpr int maxJoiningFrames = 20;
    game.SignIn();
    // Noted before setting out, so that whatever the raid pays or costs shows up as a difference.
    start = Progress::Now();
    SetOut(network);
    for (int frame = 0; frame < maxJoiningFrames; ++frame) {
        network->Advance(frameSeconds);
        server.Step(frameSeconds);
        game.Step(frameSeconds);
        // The connections asked for next are those of the current game, which has to be the
        // server. It also stays current for the caller.
        server.MakeCurrent();
        if (!NetworkServer::Connections().empty())
            return;
    }
    Require(false, "the bystander joins the server");
}

// Runs while `game` is being initialised, so the first launch has ended before the lasting game
// opens the same folder and keeps its contents.
std::string_view Bystander::Launched(std::string_view folder) {
    FuzzedGame firstLaunch{folder};
    firstLaunch.SignIn();
    return folder;
}

Bystander::Progress Bystander::Progress::Now() {
    return {XPManager::GetXP(), InventoryManager::WeaponResources(), InventoryManager::ColonyResources()};
}

void Bystander::LeaveAndCheckSave(SimulatedNetwork& network, FuzzedGame& server) {
    constexpr int maxLeavingFrames = 100;
    for (int frame = 0; frame < maxLeavingFrames; ++frame) {
        // The server had its turn in the last pass, and the lookups below must answer for the
        // bystander.
        game.MakeCurrent();
        // The results are paid and saved as they appear; a bystander who was sent home has none.
        if (World::Find<MatchResultsUI>() || (!Player::Local() && !NetworkMatchManager::Current()))
            break;
        const NetworkMatchManager* raid = NetworkMatchManager::Current();
        if (Player* player = Player::Local(); player && raid && raid->GetExit()) {
            // Being moved to the exit is not yet leaving: the player interacts only once
            // `nearbyExit` is set, which may take until a later pass.
            player->GetObject().SetPosition(raid->GetExitTransform()->Position());
            if (player->nearbyExit)
                player->UpdateInteract();
        }
        network.Advance(frameSeconds);
        server.Step(frameSeconds);
        game.Step(frameSeconds);
    }

    game.MakeCurrent();
    // One that could not leave in time goes as a player who quits would.
    if (NetworkManager* manager = NetworkManager::Current())
        manager->Stop();
    game.Step(frameSeconds);
    // The most that standing still may pay: the minimum of each resource, raised by the colony's
    // bonus. It is worked out before the next game is created, while the bonus is still that of
    // the bystander's colony.
    MatchResources haul{MatchResultsExitedUI::resourceMinimum, MatchResultsExitedUI::resourceMinimum};
    haul.AddMultiplier(ColonyManager::GetColonyBonus());
    // A new game on the kept folder reads the progress back from disk, so the check covers what
    // was really saved and not what the old game had in memory.
    FuzzedGame nextRun{"bystander", true};
    nextRun.SignIn();
    const Progress saved = Progress::Now();
    Require(saved.xp >= start.xp && saved.xp - start.xp <= MatchResultsUI::matchXPBonus,
            "the bystander's save gains no more XP than standing still pays");
    Require(saved.weaponResources >= start.weaponResources && saved.colonyResources >= start.colonyResources &&
                saved.weaponResources - start.weaponResources <= haul.weaponResources &&
                saved.colonyResources - start.colonyResources <= haul.colonyResources,
            "the bystander's save gains no more resources than standing still pays");
    // The next run was the current game until here, and the caller goes on with the server.
    server.MakeCurrent();
}

// Allows exactly one frame, and the first event must be the connection. Anything else, or no
// event, stops the run.
PeerId Accept(Link& link, SimulatedNetwork& network, FuzzedGame& game) {
    network.Advance(frameSeconds);
    game.Step(frameSeconds);
    const std::optional<LinkEvent> event = link.Poll();
    Require(event && event->kind == LinkEvent::Kind::Connected, "the two sides connect");
    return event->peer;
}

} // namespace ironhold::Conversation
