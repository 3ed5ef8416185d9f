// What a server says to a player who has connected to it, and then its hanging up.

#include "engine/net/NetworkManager.h"
#include "fuzz/Conversation.h"

namespace ironhold {

std::vector<Bytes> Target::MakeSeeds() {
    return Conversation::Record(Conversation::Side::Server);
}

Bytes Target::Mutate(ByteView input, ByteView other, RandomStream& random) {
    return Conversation::Mutate(input, other, random);
}

void Target::Run(ByteView input) {
    const auto network = std::make_shared<SimulatedNetwork>();
    FuzzedGame client;
    client.SignIn();
    Conversation::SetOut(network);
    // Building the colony for every input would take as long as all the rest.
    NetworkManager::Current()->offlineScene.clear();
    {
        const std::unique_ptr<Link> link = std::move(*network->Listen("", NetworkManager::Current()->port, 1, 1));
        Conversation::Replay(input, *link, Conversation::Accept(*link, *network, client), *network, client);
    }
    client.StepFrames(2, Conversation::frameSeconds);
}

} // namespace ironhold
