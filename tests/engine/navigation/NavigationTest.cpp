/*
 * Builds small scenes of static boxes, lays a navigation mesh over them and checks sampling, paths
 * and the way agents walk. The tests place their walls before they create the mesh, while
 * obstacles and agents come after it. Agents either move their own object or leave that to a
 * component that imitates animated walking. Tests with several rounds destroy their agents or
 * start a new scene, so that one round does not disturb the next.
 */
#include "engine/base/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Physics.h"
#include "engine/scene/World.h"
#include "support/Matchers.h"
#include "support/TestApp.h"

namespace ironhold {
namespace {

/// Walks as an animation does: at its own pace, turning toward the desired direction with some lag.
struct RootMotion : Component {
    // The object takes the agent's next position, and the agent is given the pace to go on with.
    // The pace closes 15% of the gap to the desired direction, at 4 units a second, in each frame,
    // which makes the lag. It needs a NavAgent on the same object.
    void OnLateFrame() override {
        NavAgent& agent = *GetObject().Get<NavAgent>();
        pace = Lerp(pace, Normalized(agent.DesiredVelocity()) * 4.0f, 0.15f);
        GetObject().SetPosition(agent.NextPosition());
        agent.SetVelocity(pace);
    }

    Vec3 pace;
};

struct Navigation : testing::Test {
    static void Block(Vec3 position, Vec3 size, float yaw = 0) {
        // The position is the centre of the box, so a wall of height 2 stands on the ground at y =
        // 1.
        Instantiate([&](Object& wall) { wall.Add<BoxCollider>(size).AsStatic(); },
                    {.position = position, .rotation = AngleAxis(yaw, Axis::up)});
    }

    static Object& Mesh(float reach = 15) {
        return Object::Create("mesh").Add<NavMesh>(Rect{Vec2{-reach}, Vec2{reach}}).GetObject();
    }

    static NavAgent& Agent(Vec3 position, bool animated = true) {
        NavAgent& agent =
            *Instantiate([](Object& object) { object.Add<NavAgent>(); }, {.position = position}).Get<NavAgent>();
        // Only one of the two may place the object: the agent itself, or RootMotion when animated.
        agent.updatePosition = !animated;
        if (animated)
            agent.GetObject().Add<RootMotion>();
        return agent;
    }

    static Vec3 At(const NavAgent& agent) { return agent.GetObject().Position(); }

    TestApp app;
};

TEST_F(Navigation, PassesADoorAtAnyAngleUnderItsLintel) {
    for (const float yaw : {0.0f, 17.0f, 45.0f, 70.0f}) {
        // Each angle gets a scene of its own, so the walls of earlier turns are gone.
        TestApp scene;
        const Quat turn = AngleAxis(yaw, Axis::up);
        Block({0, -0.5f, 0}, {40, 1, 40});
        // The walls are 20 long with centres 10.8 from the middle, which leaves a door 1.6 wide.
        // The lintel's underside is at 2.6 - 0.4 = 2.2.
        Block(turn * Vec3{-10.8f, 1.5f, 0}, {20, 3, 0.3f}, yaw);
        Block(turn * Vec3{10.8f, 1.5f, 0}, {20, 3, 0.3f}, yaw);
        Block({0, 2.6f, 0}, {1.6f, 0.8f, 0.3f}, yaw);
        Mesh(8);
        const auto path = NavMesh::FindPath(turn * Vec3{4, 0, -3}, turn * Vec3{4, 0, 3});
        // Both ends lie 4 to the side of the door, so a straight line of two points would go
        // through the wall.
        ASSERT_GT(path.size(), 2u) << yaw;
        for (std::size_t i = 1; i < path.size(); ++i)
            EXPECT_FALSE(Physics::Linecast(path[i - 1] + Axis::up, path[i] + Axis::up, Partition::Default));
    }
}

TEST_F(Navigation, KeepsItsClearanceFromEverySolidAtAnyAngle) {
    // A post, a plank on edge and a crate, turned so that no side lies along the cells.
    Block({0, 1, 0}, {0.12f, 2, 0.12f});
    Block({2.3f, 0.6f, 0.4f}, {2.5f, 1.2f, 0.1f}, 23);
    Block({-1.9f, 0.5f, -1.7f}, {1, 1, 1}, 61);
    Mesh(5);
    constexpr float spacing = 0.02f;
    constexpr float rounding = 0.002f;
    int onMesh = 0;
    for (float x = -4; x < 4; x += spacing) {
        for (float z = -4; z < 4; z += spacing) {
            const Vec3 point{x, 0, z};
            const auto nearest = NavMesh::Sample(point, spacing);
            // A nearest point farther off than rounding means that this one is not on the mesh, so
            // it has no clearance to keep.
            if (!nearest || glm::distance(*nearest, point) > rounding)
                continue;
            ++onMesh;
            for (const float height : {0.3f, 1.0f})
                EXPECT_TRUE(
                    Physics::OverlapSphere(point + Axis::up * height, NavMesh::clearance - rounding, Partition::Default)
                        .empty())
                    << "The mesh comes too near a solid at " << x << ", " << z;
        }
    }
    // The grid has about 160000 points. Without this check an empty mesh would pass.
    EXPECT_GT(onMesh, 50000);
}

TEST_F(Navigation, SamplesOnlyGroundThatCanBeReached) {
    EXPECT_FALSE(NavMesh::Sample({}, 5));
    Block({0, 1, 0}, {6, 2, 6});
    // The wall is longer than the mesh is wide, so the ground beyond x = 10 is cut off.
    Block({10, 1, 0}, {0.2f, 2, 40});
    Object& mesh = Mesh();

    EXPECT_THAT(NavMesh::Sample({-7, 0.5f, 2}, 1), testing::Optional(IsNear(Vec3{-7, 0, 2})));
    // The top of the block is no ground to stand on, and the floor around it is more than 3 away.
    EXPECT_FALSE(NavMesh::Sample({0, 2, 0}, 3));
    // This point is inside the block, whose face is at x = 3. The nearest ground keeps its
    // clearance from that face.
    EXPECT_THAT(NavMesh::Sample({2, 0, 0}, 3), testing::Optional(IsWithin(0.25f, Vec3{3.45f, 0, 0})));
    EXPECT_FALSE(NavMesh::IsReachable({5, 0, 0}, {13, 0, 0}));
    mesh.DestroyNow();
    EXPECT_FALSE(NavMesh::Sample({-7, 0, 2}, 1));
}

TEST_F(Navigation, AnAgentWalksRoundAWallOrAsNearAsItCanGet) {
    Block({0, 1, 0}, {10, 2, 0.5f});
    Block({10, 1, 0}, {0.2f, 2, 40});
    Mesh();
    for (const bool animated : {false, true}) {
        NavAgent& agent = Agent({0, 0, -3}, animated);
        ASSERT_TRUE(agent.SetDestination({0, 0, 3}));
        // The straight way is 6 long, but the wall ends at x = 5, and going round that corner
        // takes at least 2 * 5.83 = 11.66.
        EXPECT_GT(agent.RemainingDistance(), 11);
        EXPECT_TRUE(app.StepUntil([&] { return agent.RemainingDistance() < agent.radius; }, 5));
        EXPECT_THAT(At(agent), IsWithin(0.5f, Vec3{0, 0, 3}));

        // The target lies behind the long wall, whose near face is at x = 9.9. The agent has to
        // stop short of it, facing it, and drop its path.
        agent.SetDestination({14, 0, 3});
        EXPECT_TRUE(app.StepUntil([&] { return !agent.HasPath(); }, 4));
        EXPECT_THAT(At(agent), IsWithin(0.5f, Vec3{9.45f, 0, 3}));
        EXPECT_GT(agent.GetObject().Forward().x, 0.9f);
        EXPECT_EQ(agent.DesiredVelocity(), Vec3{});
        agent.GetObject().DestroyNow();
    }
}

TEST_F(Navigation, AnAgentLeavesItsObjectAloneWhenToldAndFollowsItWhenMoved) {
    Mesh();
    NavAgent& agent = Agent({}, false);
    agent.updatePosition = agent.updateRotation = false;
    agent.SetDestination({9, 0, 0});
    app.StepSeconds(1);
    // The object has not moved at all, while the agent has walked on by itself.
    EXPECT_TRUE(agent.GetObject().Local() == Transform{});
    EXPECT_GT(agent.NextPosition().x, 2);

    // Moving the object takes the agent along: the way left is now 10 straight along z, and the
    // destination still stands.
    agent.GetObject().SetPosition({9, 0, -10});
    app.StepFrames();
    EXPECT_NEAR(agent.RemainingDistance(), 10, 0.2f);
    EXPECT_GT(agent.DesiredVelocity().z, 3);
}

TEST_F(Navigation, AgentsAvoidOneAnotherWithinAPartitionOnly) {
    Mesh();
    for (const Partition partition : {Partition::Default, Partition{1}}) {
        NavAgent& first = Agent({-5, 0, 0});
        NavAgent& second = Agent({5, 0, 0});
        second.GetObject().SetPartition(partition);
        // They swap places, so their straight ways meet head on in the middle.
        first.SetDestination(At(second));
        second.SetDestination(At(first));
        float closest = infinity;
        EXPECT_TRUE(app.StepUntil(
            [&] {
                closest = std::min(closest, glm::distance(At(first), At(second)));
                return !first.HasPath() && !second.HasPath();
            },
            4));
        EXPECT_THAT(At(first), IsWithin(0.6f, Vec3{5, 0, 0}));
        // This checks both rounds: in one partition they must keep more than 0.7 apart, and in
        // different ones they must come closer than that.
        EXPECT_EQ(closest > 0.7f, partition == Partition::Default) << closest;
        first.GetObject().DestroyNow();
        second.GetObject().DestroyNow();
    }
}

TEST_F(Navigation, AnAgentStopsBesideWhatStandsOnItsDestinationAndGivesUpOnABlockedDoor) {
    // The walls reach past both edges of the mesh, so the gap of 1.6 in the middle is the only way
    // through, and the guard stands in it.
    Block({-10.8f, 1, 5}, {20, 2, 1});
    Block({10.8f, 1, 5}, {20, 2, 1});
    Mesh();
    Instantiate([](Object& guard) { guard.Add<NavObstacle>(0.6f); }, {.position = Vec3{0, 0, 5}});
    NavAgent& agent = Agent({});
    // The first target is the guard's own place and the second lies behind it. Either way the
    // agent must give up its path in front of the wall, whose near face is at z = 4.5.
    for (const Vec3& target : {Vec3{0, 0, 5}, Vec3{0, 0, 10}}) {
        agent.SetDestination(target);
        EXPECT_TRUE(app.StepUntil([&] { return !agent.HasPath(); }, 4));
        EXPECT_THAT(At(agent), IsWithin(1.5f, Vec3{0, 0, 4.5f}));
    }
}

TEST_F(Navigation, AnAgentPassesWhatStandsBesideAWallOnItsOpenSide) {
    // The way round the end of the wall runs along it, and a crate too near the wall leaves no room on that side.
    Block({-5, 1, 0}, {20, 2, 0.5f});
    Mesh();
    // The wall covers x from -15, the edge of the mesh, to 5, so the agent has to pass the crate
    // to get round the open end.
    for (const float crateZ : {-1.2f, -1.5f, -1.8f}) {
        Object& crate =
            Instantiate([](Object& object) { object.Add<NavObstacle>(0.8f); }, {.position = Vec3{0, 0, crateZ}});
        NavAgent& agent = Agent({-6, 0, -1});
        ASSERT_TRUE(agent.SetDestination({8, 0, 3}));
        EXPECT_TRUE(app.StepUntil([&] { return !agent.HasPath(); }, 8)) << crateZ;
        EXPECT_THAT(At(agent), IsWithin(0.5f, Vec3{8, 0, 3})) << crateZ;
        agent.GetObject().DestroyNow();
        crate.DestroyNow();
    }
}

TEST_F(Navigation, ACrowdCrossesAClutteredMapAndEveryoneArrives) {
    const auto anywhere = [] { return Vec3{Random::Range(-58.0f, 58.0f), 0, Random::Range(-58.0f, 58.0f)}; };
    for (int i = 0; i < 600; ++i)
        Block(anywhere(), {Random::Range(0.3f, 7.0f), 3, Random::Range(0.3f, 2.0f)}, Random::Range(0.0f, 180.0f));
    Mesh(60);
    std::vector<NavAgent*> agents;
    for (int i = 0; i < 24; ++i) {
        // A random point may fall inside a block, so the agent starts on the nearest ground within
        // 20 of it.
        agents.push_back(&Agent(*NavMesh::Sample(anywhere(), 20)));
        ASSERT_TRUE(agents.back()->SetDestination(anywhere()));
    }
    for (int second = 0; second < 60; ++second) {
        app.StepSeconds(1);
        // A small sphere one unit above each agent would touch any block it had walked into, and
        // this is tested after every simulated second.
        for (const NavAgent* agent : agents)
            ASSERT_TRUE(Physics::OverlapSphere(At(*agent) + Axis::up, 0.1f, Partition::Default).empty());
    }
    for (const NavAgent* agent : agents) {
        EXPECT_FALSE(agent->HasPath());
        // The agent's own destination is compared, as the random point asked for is not kept here.
        EXPECT_THAT(At(*agent), IsWithin(1.0f, agent->Destination()));
    }
}

} // namespace
} // namespace ironhold
