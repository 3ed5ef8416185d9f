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
/// Says `input` to `listener` over `link`, and lets some seconds pass for it to take effect. It ends early when the
/// listener hangs up.
void Replay(ByteView input, Link& link, PeerId peer, SimulatedNetwork& network, FuzzedGame& listener);

/// Makes the current game a server on `network`, with its map loaded.
void Serve(FuzzedGame& game, const std::shared_ptr<SimulatedNetwork>& network);
/// Sets the current game, which is signed in, out for that server's raid.
void SetOut(const std::shared_ptr<Transport>& network);
/// The peer that `link` reports next, once `game` has had a frame to ask for it or answer it.
PeerId Accept(Link& link, SimulatedNetwork& network, FuzzedGame& game);

} // namespace ironhold::Conversation
