// What a connected client says to a dedicated server, beside an honest partner. When it has gone, nothing of it may be
// left, and the partner's save may hold no more than an honest raid pays.

#include "engine/net/NetworkManager.h"
#include "fuzz/Conversation.h"

namespace ironhold {

std::vector<Bytes> Target::MakeSeeds() {
    return Conversation::Record(Conversation::Side::Client);
}

Bytes Target::Mutate(ByteView input, ByteView other, RandomStream& random) {
    return Conversation::Mutate(input, other, random);
}

void Target::Run(ByteView input) {
    constexpr int clearingFrames = 3;
    constexpr float clearingFrameSeconds = 0.6f;
    const auto network = std::make_shared<SimulatedNetwork>();
    FuzzedGame server;
    Conversation::Serve(server, network);
    const std::size_t idleObjects = World::ObjectCount();
    {
        Conversation::Bystander bystander{network, server};
        const std::unique_ptr<Link> link = std::move(*network->Connect("", NetworkServer::Port()));
        Conversation::Replay(input, *link, Conversation::Accept(*link, *network, server), *network, server, &bystander);
        bystander.LeaveAndCheckSave(*network, server);
    }
    server.StepFrames(clearingFrames, clearingFrameSeconds);
    Require(NetworkServer::IsActive(), "the server carries on");
    Require(NetworkIdentity::SpawnedCount() == 0 && World::ObjectCount() == idleObjects, "no object is left behind");
}

} // namespace ironhold
