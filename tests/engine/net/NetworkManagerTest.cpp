/*
 * Tests the life of a connection, from start, join and scene change to leaving, falling silent or
 * being dropped for what it sent. Most cases drive a Company of apps and read the lines that the
 * Theatre managers note in their hooks, and some put raw bytes straight on a link or into Receive.
 * The parameterised cases run over simulated and loopback links alike, and one case drives a bare
 * UDP transport without any app.
 */
#include "engine/net/Puppets.h"
#include "engine/net/UdpTransport.h"

namespace ironhold::puppets {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class NetworkManagerOnEachLink : public testing::TestWithParam<TestNetwork::Links>, public Company {
protected:
    NetworkManagerOnEachLink() : Company(GetParam()) {}
};

class NetworkManagerTest : public testing::Test, public Company {};

TEST_P(NetworkManagerOnEachLink, LeavingAndStoppingLeaveNothingBehind) {
    Assemble();
    bob.MakeCurrent();
    // A client that stops by itself notes no "disconnected", whereas Ann, whose server goes away,
    // does.
    bob.manager->Stop();
    ASSERT_TRUE(network.StepUntil(ann, [&] { return !ann.Find("Bob"); }));
    server.MakeCurrent();
    EXPECT_EQ(NetworkIdentity::SpawnedCount(), 1);

    // The manager's object is destroyed without a Stop, so its destruction has to end the server.
    // The server's app stays in Stage, while the clients return to their offline scene.
    server.manager->GetObject().DestroyNow();
    network.StepFrames(5);
    EXPECT_THAT(ann.manager->heard, ElementsAre("connected in Stage", "disconnected"));
    EXPECT_THAT(bob.manager->heard, ElementsAre("connected in Stage"));
    for (TheatreApp* app : {&server, &ann, &bob}) {
        app->MakeCurrent();
        EXPECT_EQ(World::Find<Puppet>(), nullptr);
        EXPECT_FALSE(NetworkClient::IsActive());
        EXPECT_EQ(World::ActiveScene().name, app == &server ? "Stage" : "Foyer");
    }
}

TEST_P(NetworkManagerOnEachLink, ATakenPortFailsAndAnUnreachableServerIsGivenUpInTime) {
    Serve();
    // The port has to be read while the server's app is current, as Serve leaves it.
    ann.manager->port = NetworkServer::Port();
    ann.MakeCurrent();
    const Status status = ann.manager->StartServer();
    ASSERT_FALSE(status);
    EXPECT_THAT(status.Error(), HasSubstr("Cannot listen"));

    server.MakeCurrent();
    // Once the server has stopped, nobody listens on the port that Ann still holds, so her attempt
    // has to end by itself within the five seconds.
    server.manager->Stop();
    ann.MakeCurrent();
    ann.manager->StartClient();
    network.StepSeconds(5);
    ann.MakeCurrent();
    EXPECT_THAT(ann.manager->heard, ElementsAre("disconnected"));
    EXPECT_EQ(World::ActiveScene().name, "");

    // Neither the failed start as a server nor the failed one as a client may keep the same
    // manager from hosting.
    ASSERT_TRUE(ann.manager->StartHost());
    EXPECT_TRUE(network.StepUntil(ann, NetworkClient::LocalPlayer));
}

INSTANTIATE_TEST_SUITE_P(, NetworkManagerOnEachLink,
                         testing::Values(TestNetwork::Links::Simulated, TestNetwork::Links::Loopback));

TEST_F(NetworkManagerTest, ThoseWhoNeverJoinOrFallSilentAreDropped) {
    // Without a name, OnClientConnect sends no JoinMessage, so Bob connects but never gets a
    // player.
    bob.manager->playerName.clear();
    Serve();
    Connect(ann);
    Connect(bob);
    network.StepSeconds(server.manager->joinSeconds + 1);
    EXPECT_THAT(server.manager->heard, ElementsAre("serving Stage", "1 came", "2 came", "2 left"));

    // Cutting tells neither end, so both have to find out from the silence. The extra second below
    // lets that time run out.
    network.simulated->Cut(1);
    network.StepSeconds(Link::silenceSeconds + 1);
    EXPECT_EQ(server.Find("Ann"), nullptr);
    EXPECT_EQ(ann.manager->heard.back(), "disconnected");
}

TEST_F(NetworkManagerTest, WhatFollowsASceneMessageWaitsForTheScene) {
    Assemble();
    server.MakeCurrent();
    NetworkServer::Connections()[0]->Send(SceneMessage{"Wings", SceneMode::Additive});
    server.Spawn("Extra");
    // The wait ends as soon as Extra appears, so Wings must exist by then. Had the spawn overtaken
    // the scene, the next expectation would fail.
    ASSERT_TRUE(network.StepUntil(ann, [&] { return ann.Find("Extra"); }));
    EXPECT_NE(World::FindScene("Wings"), nullptr);
}

TEST(UdpTransport, APeerThatTakesNothingIsSentNoMoreThanTheServerCanHold) {
    UdpTransport transport;
    const std::unique_ptr<Link> server = std::move(*transport.Listen("127.0.0.1", 0, 1, 1));
    const std::unique_ptr<Link> client = std::move(*transport.Connect("127.0.0.1", server->Port()));
    // Polls both ends until the server reports this kind of event. The client's own events are
    // discarded, but it has to be polled or it would never answer. The count of attempts keeps a
    // failure from hanging the test.
    const auto await = [&](LinkEvent::Kind kind) {
        for (int attempt = 0; attempt < 100'000; ++attempt)
            if (const std::optional<LinkEvent> event = (client->Poll(), server->Poll()); event && event->kind == kind)
                return event->peer;
        return PeerId::None;
    };
    const PeerId peer = await(LinkEvent::Kind::Connected);
    ASSERT_NE(peer, PeerId::None);

    // The client is not polled during this loop, so 2000 messages of 1000 bytes, two million bytes
    // in all, pile up at the server.
    for (int count = 0; count < 2000; ++count)
        server->Send(peer, Channel::Reliable, Bytes(1000));
    EXPECT_EQ(await(LinkEvent::Kind::Disconnected), peer);
}

TEST_F(NetworkManagerTest, AnotherProtocolVersionIsDropped) {
    Serve();
    // This link belongs to no app, so it can greet the server by hand. The version 0, 1, 0, 0 has
    // its low byte first and reads as 256. The server notes no arrival for it.
    const auto stranger = network.simulated->Connect("", NetworkServer::Port());
    (*stranger)->Send(PeerId{1}, Channel::Reliable,
                      Bytes{5, static_cast<std::uint8_t>(MessageKind::Hello), 0, 1, 0, 0});
    network.StepFrames(5);
    EXPECT_THAT(server.manager->heard, ElementsAre("serving Stage"));
    server.MakeCurrent();
    EXPECT_EQ(Log::Count("Dropped connection 1: it speaks protocol 256"), 1);
}

TEST(NetworkManager, AMalformedMessageDropsItsSenderAndNobodyElse) {
    const auto kind = [](MessageKind value) { return static_cast<std::uint8_t>(value); };
    // The first byte of a message counts those that follow, so the second packet promises nine and
    // holds one. The third packet carries two bad messages, yet its sender must be dropped once.
    const std::vector<Bytes> packets{
        {0},                                               // Empty.
        {9, kind(MessageKind::Ready)},                     // Cut short.
        {1, 200, 1, 200},                                  // Of no known kind.
        {5, kind(MessageKind::Hello), 1, 0, 0, 0},         // Out of turn.
        {5, kind(MessageKind::Game), 1, 2, 3, 4},          // Of no known type.
        {4, kind(MessageKind::Call), 2, 7, 0},             // For no component.
        {4, kind(MessageKind::Call), 2, 0, 99},            // Of no call.
        {3, kind(MessageKind::Spawn), 9, 0},               // Without a template.
        {2, kind(MessageKind::Changes), 2},                // Without changes.
        {8, kind(MessageKind::Scene), 0, 0, 0, 0, 0, 0, 0} // For no scene.
    };
    for (const Bytes& packet : packets) {
        SCOPED_TRACE(testing::PrintToString(packet));
        // A packet costs Bob his connection, so each one gets a new company and a new log.
        Company company;
        company.Assemble();
        company.bob.MakeCurrent();
        NetworkClient::Receive(packet);
        EXPECT_EQ(company.bob.manager->Role(), NetworkRole::Offline);

        company.server.MakeCurrent();
        // No frame has passed since Bob's client went offline, so the server still lists his
        // connection at index 1.
        NetworkServer::Receive(*NetworkServer::Connections()[1], packet);
        EXPECT_EQ(Log::Count("Dropped connection 2"), 1);
        company.network.StepFrames(3);
        EXPECT_NE(company.ann.Find("Ann"), nullptr);
        EXPECT_EQ(company.ann.Find("Bob"), nullptr);
    }
}

} // namespace
} // namespace ironhold::puppets
