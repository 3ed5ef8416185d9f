/*
 * Tests the steady streams of transforms and animator parameters: how smooth they look, whether
 * they survive loss and what they cost. AnimatedCompany gives the puppets an animator and a
 * trigger counter in all three apps. The tests then move the copy that has authority, on the
 * server or at its owner, step the network and measure the copies elsewhere.
 */
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"
#include "engine/net/NetworkAnimator.h"
#include "engine/net/Puppets.h"
#include "engine/physics/Collider.h"

namespace ironhold::puppets {
namespace {

constexpr AnimatorId sideways{"Horizontal"};
constexpr AnimatorId forward{"Vertical"};
constexpr AnimatorId pace{"MovementMagnitude"};
constexpr AnimatorId crafting{"Crafting"};
constexpr AnimatorId shoot{"Shoot"};

/// Counts the trigger in the frame in which it is set.
class TriggerCounter : public Component {
public:
    // Adds one for each frame in which the trigger reads as set. A trigger that was lost, repeated
    // or left set for two frames would therefore show as a wrong count.
    void OnFrame() override { count += GetObject().Get<Animator>()->GetBool(shoot); }
    int count = 0;
};

struct AnimatedCompany : Company {
    explicit AnimatedCompany(TestNetwork::Links links = TestNetwork::Links::Simulated) : Company(links) {
        for (TheatreApp* app : {&server, &ann, &bob}) {
            app->MakeCurrent();
            // TheatreApp has already added a template under this key, and the tests rely on this
            // one taking its place. It has to be the same in every app, because calls name a
            // component by its number within the object.
            Catalogue::Get().AddTemplate("Puppet", [](Object& object) {
                object.Add<NetworkIdentity>();
                object.Add<Puppet>();
                object.Add<NetworkTransform>();
                object.Add<NetworkAnimator>(object.Add<Animator>("Human"));
                object.Add<TriggerCounter>();
            });
        }
    }
};

class NetworkStreamTest : public testing::Test, public AnimatedCompany {};

class NetworkStreamOnEachLink : public testing::TestWithParam<TestNetwork::Links>, public AnimatedCompany {
protected:
    NetworkStreamOnEachLink() : AnimatedCompany(GetParam()) {}
};

TEST_P(NetworkStreamOnEachLink, AnAnimatedAgentWalksRoundAWallInSightOfBothClients) {
    constexpr float wallHalfWidth = 3;
    constexpr Vec3 goal{0, 0, 8};
    Assemble();
    Object& walker = server.Spawn("Walker").GetObject();
    // Spawn left the server current, so the wall, the ground and the agent exist there alone. The
    // clients' copies go round the wall just because the positions they receive do.
    Instantiate([](Object& wall) {
        // The box is 6 wide and centred on x = 0, so it spans -3 to 3 at z = 4, before the goal at
        // z = 8.
        wall.Add<BoxCollider>(Vec3{2 * wallHalfWidth, 3, 1}, Vec3{0, 1.5f, 4}).AsStatic();
    });
    Object::Create("Ground").Add<NavMesh>(Rect{{-12, -12}, {12, 12}});
    walker.Get<NetworkIdentity>()->GiveAuthorityToServer();
    NavAgent& agent = walker.Add<NavAgent>();
    ASSERT_TRUE(agent.SetDestination(goal));
    // The copies must have reached both clients before the watchers below bind references to them.
    network.StepFrames(3);

    struct Watcher {
        Object& copy;
        // Starts from the position of the copy, so that member has to be declared first.
        Vec3 last = copy.Position();
        float widest = 0;
        float longestStep = 0;
        int framesWalking = 0;
    };
    std::array watchers{Watcher{ann.Find("Walker")->GetObject()}, Watcher{bob.Find("Walker")->GetObject()}};
    for (int frame = 0; frame < 420; ++frame) {
        server.MakeCurrent();
        // Dividing by the agent's top speed gives 0 at rest and 1 at full pace.
        for (const AnimatorId id : {forward, pace})
            walker.Get<Animator>()->SetFloat(id, glm::length(agent.Velocity()) / agent.speed);
        network.StepFrames();
        for (Watcher& watcher : watchers) {
            const Vec3 position = watcher.copy.Position();
            watcher.widest = std::max(watcher.widest, std::abs(position.x));
            watcher.longestStep = std::max(watcher.longestStep, glm::distance(position, watcher.last));
            // Adds 1 for a frame spent in the walking state and 0 otherwise.
            watcher.framesWalking += watcher.copy.Get<Animator>()->StateName(0) == "Move";
            watcher.last = position;
        }
    }

    for (const Watcher& watcher : watchers) {
        EXPECT_LT(glm::distance(watcher.last, goal), 0.5f);
        EXPECT_LT(Angle(watcher.copy.Forward(), walker.Forward()), 0.5f);
        // A copy that cut through the wall would stay within its half width.
        EXPECT_GT(watcher.widest, wallHalfWidth);
        // Allows half as much again as the agent covers in one frame, so a copy that jumps to
        // catch up fails.
        EXPECT_LT(watcher.longestStep, 1.5f * agent.speed * TestApp::frameSeconds);
        EXPECT_GT(watcher.framesWalking, 120);
        EXPECT_EQ(watcher.copy.Get<Animator>()->StateName(0), "Idle");
    }
}

INSTANTIATE_TEST_SUITE_P(, NetworkStreamOnEachLink,
                         testing::Values(TestNetwork::Links::Simulated, TestNetwork::Links::Loopback));

TEST_F(NetworkStreamTest, WhatAnOwnerDoesSurvivesLossAndReachesALatecomer) {
    network.simulated->delaySeconds = 0.25f;
    network.simulated->lossChance = 0.25f;
    Assemble();
    network.StepSeconds(3);

    Object& driver = ann.Find("Ann")->GetObject();
    for (int round = 1; round <= 8; ++round) {
        // The checks at the end of a round leave Bob's app current, and the driver belongs to
        // Ann's.
        ann.MakeCurrent();
        driver.Get<NetworkAnimator>()->SetTrigger(shoot);
        // In round 3, for example, the driver goes to (3, 0, -3), crafting is off and the count
        // must reach 3.
        driver.SetPosition({round, 0, -round});
        driver.Get<Animator>()->SetBool(crafting, round % 2 == 0);
        network.StepSeconds(6);
        for (TheatreApp* app : {&server, &bob}) {
            const Object& copy = app->Find("Ann")->GetObject();
            // Exact equality is meant: once the driver rests, its copies must arrive at its
            // position and not merely near it.
            EXPECT_EQ(copy.Position(), driver.Position());
            EXPECT_EQ(copy.Get<Animator>()->GetBool(crafting), round % 2 == 0);
            // Equal to the round only if each trigger so far arrived once, neither lost nor played
            // twice.
            EXPECT_EQ(copy.Get<TriggerCounter>()->count, round);
        }
    }

    TheatreApp& latecomer = bob;
    latecomer.manager->offlineScene.clear();
    latecomer.manager->Stop();
    network.simulated->lossChance = 0;
    Connect(latecomer);
    network.StepSeconds(3);
    // Crafting was last set in round 8, which is even, and has not changed since Bob came back. He
    // can have it only from the state sent to a newcomer.
    EXPECT_TRUE(latecomer.Find("Ann")->GetObject().Get<Animator>()->GetBool(crafting));
}

TEST_F(NetworkStreamTest, SixteenMovingCharactersCostUnderEightKilobytesASecondAndNothingAtRest) {
    constexpr int seconds = 2;
    Assemble();
    std::vector<Object*> runners;
    while (runners.size() < 16)
        runners.push_back(&server.Spawn("Runner").GetObject());
    // Returns the bytes Ann has received in all, after half a second in which what is under way
    // can arrive. Spawning the runners thus falls before the first reading.
    const auto receivedAfterSettling = [&] {
        network.StepSeconds(0.5f);
        ann.MakeCurrent();
        return NetworkClient::GetTraffic().received;
    };

    const std::uint64_t before = receivedAfterSettling();
    for (float time = 0; time < seconds; time += TestApp::frameSeconds) {
        server.MakeCurrent();
        // Position, rotation and three parameters of all sixteen change in every frame, so nothing
        // can be left out as unchanged.
        for (Object* runner : runners) {
            runner->SetPosition({50 + time, 0, -50 - time});
            runner->SetRotation(AngleAxis(90 * time, Axis::up));
            for (const AnimatorId id : {sideways, forward, pace})
                runner->Get<Animator>()->SetFloat(id, std::sin(time));
        }
        network.StepFrames();
    }
    const std::uint64_t after = receivedAfterSettling();
    // For sixteen runners this allows about 406 bytes a second each.
    EXPECT_LT((after - before) / seconds, 6500);
    // Another half second at rest must not add a single byte.
    EXPECT_EQ(receivedAfterSettling(), after);
}

} // namespace
} // namespace ironhold::puppets
