#pragma once

#include "engine/net/SimulatedNetwork.h"
#include "fuzz/Fuzzing.h"

// The input of both network fuzzers is all that one side of a raid says, from its first word: messages as a packet
// frames them, with an empty one wherever a frame passes.

namespace ironhold::Conversation {

constexpr float frameSeconds = 0.1f;

enum class Side { Client, Server };

/// Plays short raids between a real server and real clients, and gives what `side` said in each.
std::vector<Bytes> Record(Side side);
Bytes Mutate(ByteView input, ByteView other, RandomStream& random);
/// An honest player in the match of the one who is heard, who joins it first, stands still, and leaves by its exit.
class Bystander {
public:
    /// Signs in and sets out on `network`, and returns once `server` has taken it into a match.
    Bystander(const std::shared_ptr<SimulatedNetwork>& network, FuzzedGame& server);

    void Step(float seconds) { game.Step(seconds); }
    /// Leaves while it can, and stops the run with a finding unless its save then holds no less than it had, and no
    /// more than standing still in a raid pays.
    void LeaveAndCheckSave(SimulatedNetwork& network, FuzzedGame& server);

private:
    struct Progress {
        int xp = 0;
        int weaponResources = 0;
        int colonyResources = 0;

        /// The current game's.
        static Progress Now();
    };

    /// The folder of a player who has played before, whom the first run's camera tour does not hold up.
    static std::string_view Launched(std::string_view folder);

    FuzzedGame game{Launched("bystander"), true};
    Progress start;
};

/// Says `input` to `listener` over `link`, and lets some seconds pass for it to take effect. It ends early when the
/// listener hangs up. A bystander takes its steps too.
void Replay(ByteView input, Link& link, PeerId peer, SimulatedNetwork& network, FuzzedGame& listener,
            Bystander* bystander = nullptr);

/// Makes the current game a server on `network`, with its map loaded.
void Serve(FuzzedGame& game, const std::shared_ptr<SimulatedNetwork>& network);
/// Sets the current game, which is signed in, out for that server's raid.
void SetOut(const std::shared_ptr<Transport>& network);
/// The peer that `link` reports next, once `game` has had a frame to ask for it or answer it.
PeerId Accept(Link& link, SimulatedNetwork& network, FuzzedGame& game);

} // namespace ironhold::Conversation
