#include "ai/Raider.h"
#include "engine/base/Random.h"
#include "raid/match/MatchInterestManager.h"
#include "support/Raids.h"

#include <malloc.h>

extern "C" [[gnu::weak]] std::size_t __sanitizer_get_current_allocated_bytes();

namespace ironhold {
namespace {

std::size_t BytesInUse() {
    if (__sanitizer_get_current_allocated_bytes)
        return __sanitizer_get_current_allocated_bytes();
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

/// Says what a player's device says to get into a match, and has no game behind it that would count as memory.
class Caller {
public:
    explicit Caller(SimulatedNetwork& network) : link(std::move(*network.Connect("", NetworkServer::Port()))) {
        peer = link->Poll()->peer;
        Outbox outbox;
        outbox.Add(MessageKind::Hello, ToWire(protocolVersion));
        outbox.Add(MessageKind::Ready);
        const InitPlayerMessage player{"Nun_Female", std::make_shared<ColonistData>(Companion())};
        outbox.Add(MessageKind::Game, GameMessageBody(player).View());
        outbox.SendTo(*link, peer);
    }

    std::uint32_t Number() const { return static_cast<std::uint32_t>(peer); }

private:
    static ColonistData Companion() {
        ColonistData companion;
        companion.skin = "Punk_Female";
        companion.name = "Rue";
        return companion;
    }

    std::unique_ptr<Link> link;
    PeerId peer;
};

TEST(ServerEndurance, FiveHundredMatchesLeaveMemoryFlatAndNoObjectBehind) {
    constexpr int matchCount = 500;
    /// By then the log keeps as many lines as it ever will.
    constexpr int warmingMatches = 200;
    /// A leak of a hundred bytes in each match would show.
    constexpr std::size_t slack = 30'000;
    constexpr float frameSeconds = 0.05f;

    OnlineRaids raids{12};
    const std::size_t idleObjects = World::ObjectCount();
    const auto step = [&](int frames) {
        while (frames-- > 0) {
            raids.simulated->Advance(frameSeconds);
            raids.server.Step(frameSeconds);
        }
    };
    const auto fight = [] {
        for (Raider* raider : World::FindAll<Raider>()) {
            raider->CmdAddExplosive({1, "NailBomb"});
            raider->CmdThrowExplosive({});
            raider->CmdTakeDamage(Random::Range(0, 200), raider->Position(), DamageType::Bullet, {});
        }
    };

    std::size_t warmBytes = 0;
    for (int match = 1; match <= matchCount; ++match) {
        {
            const Caller first{*raids.simulated};
            const Caller second{*raids.simulated};
            // They leave at every stage of the spawning, and at every stage of a fight.
            step(1 + match % 17);
            ASSERT_EQ(Matches().GetMatches().size(), 1u);
            fight();
            step(match % 7);
            if (match % 25 == 0) {
                raids.simulated->Cut(first.Number());
                raids.simulated->Cut(second.Number());
            }
        }
        for (step(2); !Matches().GetMatches().empty();)
            step(1);
        if (match == warmingMatches || match == matchCount) {
            raids.StepSeconds(2);
            warmBytes = warmBytes == 0 ? BytesInUse() : warmBytes;
        }
    }

    EXPECT_EQ(World::ObjectCount(), idleObjects);
    EXPECT_EQ(NetworkIdentity::SpawnedCount(), 0u);
    EXPECT_EQ(NetworkMatchManager::Current()->matchInterestManager->MappedCount(), 0u);
    EXPECT_LT(BytesInUse(), warmBytes + slack);
}

} // namespace
} // namespace ironhold
