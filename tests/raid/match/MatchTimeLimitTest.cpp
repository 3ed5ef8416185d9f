#include "ai/Raider.h"
#include "engine/physics/PhysicsWorld.h"
#include "raid/match/MatchInterestManager.h"
#include "services/Dialogs.h"
#include "support/Raids.h"

namespace ironhold {
namespace {

TEST(MatchTimeLimit, AServerEndsAMatchThatNobodyLeavesAndFreesAllThatItHeld) {
    constexpr float matchSeconds = 5;
    OnlineRaids raids{3};
    const std::size_t idleObjects = World::ObjectCount();
    const std::size_t idlePartitions = PhysicsWorld::Get().PartitionCount();
    // The server's own limit. The player's countdown still has five minutes, so that it stays as a client may.
    NetworkMatchManager::Current()->matchTimeSeconds = matchSeconds;

    GameApp& stayer = raids.AddClient();
    raids.Join({&stayer});
    raids.server.MakeCurrent();
    ASSERT_EQ(Matches().GetMatches().size(), 1u);
    ASSERT_FALSE(World::FindAll<Raider>().empty());

    // It starts a little before the player is in the map.
    constexpr float startMargin = 3;
    raids.StepSeconds(matchSeconds + NetworkMatchManager::overtimeSeconds - startMargin);
    raids.server.MakeCurrent();
    EXPECT_EQ(Matches().GetMatches().size(), 1u);
    ASSERT_TRUE(raids.StepUntil(
        raids.server, [] { return Matches().GetMatches().empty(); }, startMargin + 1));
    raids.StepFrames(5);

    raids.server.MakeCurrent();
    EXPECT_EQ(Log::Count("ran out of time, with 1 of its players still in it"), 1);
    EXPECT_EQ(World::ObjectCount(), idleObjects);
    EXPECT_EQ(NetworkIdentity::SpawnedCount(), 0u);
    EXPECT_EQ(PhysicsWorld::Get().PartitionCount(), idlePartitions);
    EXPECT_EQ(NetworkMatchManager::Current()->matchInterestManager->MappedCount(), 0u);

    ASSERT_TRUE(raids.StepUntil(stayer, Scenes::IsAtColony, 2));
    ASSERT_TRUE(DialogQueue::Modal().Front());
    EXPECT_EQ(DialogQueue::Modal().Front()->title, "Connection lost");
}

} // namespace
} // namespace ironhold
