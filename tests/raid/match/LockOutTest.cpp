#include "ai/Raider.h"
#include "support/Intruder.h"
#include "support/Raids.h"

#include <chrono>

namespace ironhold {
namespace {

TEST(LockOut, ConnectionsHeldSilentOrLeftHalfOpenKeepNoHonestPlayerOut) {
    const auto began = std::chrono::steady_clock::now();
    OnlineRaids raids{4, TestNetwork::Links::Loopback};
    // One machine holds all that it can, and takes each again as it is dropped; another begins handshakes without end.
    Intruder holder{"127.0.0.1", raids.port, 3 * ServerOptions::defaultMaxPerAddress, 0};
    Intruder flooder{"127.0.0.4", raids.port, 0, 8};
    int mostHeld = 0;
    const auto act = [&] {
        holder.Act();
        flooder.Act();
        mostHeld = std::max(mostHeld, holder.Accepted());
    };
    const auto play = [&](int frames) {
        while (frames-- > 0) {
            act();
            raids.StepFrames();
        }
    };
    play(120);
    EXPECT_EQ(holder.Accepted(), ServerOptions::defaultMaxPerAddress);

    GameApp& ann = raids.AddClient("127.0.0.2");
    GameApp& bob = raids.AddClient("127.0.0.3");
    for (GameApp* client : {&ann, &bob}) {
        client->MakeCurrent();
        SceneLoader::Load(raidMaps.front().loadingScene);
    }
    for (GameApp* client : {&ann, &bob})
        ASSERT_TRUE(raids.StepUntil(*client, [&] { return act(), IsInRaid(); }));
    ASSERT_TRUE(raids.StepUntil(ann, [&] { return act(), World::Find<Raider>() != nullptr; }));
    // Long enough for the silent connections to be dropped and taken again.
    play(static_cast<int>(NetworkManager::Current()->joinSeconds * 1.5f / TestApp::frameSeconds));

    for (GameApp* client : {&ann, &bob}) {
        client->MakeCurrent();
        EXPECT_TRUE(IsInRaid());
        EXPECT_TRUE(NetworkClient::IsConnected());
        EXPECT_FALSE(NetworkMatchManager::Current()->hostOnlyMatch);
    }
    raids.server.MakeCurrent();
    EXPECT_EQ(Log::Count("started with 2 of 2 players"), 1);
    // The one let through beyond the limit may hear a frame late that it is refused.
    EXPECT_LE(mostHeld, ServerOptions::defaultMaxPerAddress + 1);
    EXPECT_GT(holder.Refusals(), 0);
    EXPECT_GT(holder.Drops(), 0);
    // The server tells of what it turned away once in ten seconds of the wall clock, however slowly the test runs.
    const auto tens = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - began) / 10;
    EXPECT_THAT(Log::Count("Turned away"), testing::AllOf(testing::Ge(1), testing::Le(1 + tens.count())));
}

TEST(LockOut, AFullServerIsNamedOnTheLoadingScreenBeforeTheRaidGoesOffline) {
    OnlineRaids raids{0, TestNetwork::Links::Loopback, {.maxConnections = 1}};
    GameApp& first = raids.AddClient("127.0.0.2");
    raids.Join({&first});

    GameApp& second = raids.AddClient("127.0.0.3");
    SceneLoader::Load(raidMaps.front().loadingScene);
    ASSERT_TRUE(raids.StepUntil(
        second, [] { return !LoadingNotice().empty(); }, NetworkClient::connectSeconds));
    EXPECT_EQ(LoadingNotice(), "The server is full");
    ASSERT_TRUE(raids.StepUntil(second, IsInRaid, 5));
    EXPECT_TRUE(NetworkMatchManager::Current()->hostOnlyMatch);

    first.MakeCurrent();
    EXPECT_TRUE(NetworkClient::IsConnected());
    raids.server.MakeCurrent();
    EXPECT_EQ(Log::Count("Turned away: 1 with the server full"), 1);
}

} // namespace
} // namespace ironhold
