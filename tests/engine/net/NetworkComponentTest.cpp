/*
 * Exercises replication between a server and its clients, all run in one process: start hooks,
 * commands, client calls, synced fields, lists and observers. A test acts on one app's copy of a
 * puppet, steps the network, and compares the lines noted by the copies in the other apps. World,
 * NetworkServer and NetworkClient answer for the app that is current, so a test calls MakeCurrent,
 * or Find and Spawn which do the same, before using them. Reading a puppet's notes also empties
 * them, so successive expectations cover separate stretches of time.
 */
#include "engine/net/Puppets.h"

namespace ironhold::puppets {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class NetworkComponentTest : public testing::Test, public Company {
protected:
    // Drains the notes of the start hooks so that later expectations list just what a test causes.
    // It leaves Bob's app current.
    void ForgetHeard() {
        for (TheatreApp* app : {&server, &ann, &bob}) {
            app->MakeCurrent();
            for (Puppet* puppet : World::FindAll<Puppet>())
                puppet->TakeHeard();
        }
    }
};

/// Shows each object to the players whose names begin as its own does.
class ByInitial : public InterestManager {
public:
    void CollectObservers(NetworkIdentity& identity, std::vector<Connection*>& observers) override {
        // An empty name gives an empty initial. Without the check for that below, an unnamed
        // object would match a player that is unnamed as well.
        const auto initial = [](const NetworkIdentity& of) { return of.GetObject().Get<Puppet>()->name->substr(0, 1); };
        for (Connection* connection : NetworkServer::Connections())
            if (connection->GetPlayer() && !initial(identity).empty() &&
                initial(*connection->GetPlayer()) == initial(identity))
                observers.push_back(connection);
    }
};

class Marionette : public Puppet {
public:
    Synced<NetRef<Puppet>> leader{this};
};

TEST_F(NetworkComponentTest, AHostAndADedicatedServerRunTheSameHooksAndCalls) {
    Serve();
    ann.MakeCurrent();
    ASSERT_TRUE(ann.manager->StartHost());
    EXPECT_EQ(NetworkServer::Port(), 0);
    network.StepFrames(5);
    // A host is server and client at once, so a single puppet gets the server hook as well as the
    // three client ones, in this order.
    EXPECT_THAT(ann.Find("Ann")->TakeHeard(), ElementsAre("server", "client Ann", "authority", "player"));

    for (TheatreApp* app : {&server, &ann}) {
        Puppet& puppet = app->Spawn("Extra");
        puppet.Identity()->GiveAuthorityToServer();
        puppet.mood = 1;
        // Assigning the value that is already there is no change, so the two lines together note a
        // single "mood 0 to 1".
        puppet.mood = 1;
        puppet.CmdSetMood(2);
        puppet.CmdPoke("ouch", puppet);
        // The commands have not run yet: they wait for the next frame, even where the caller is
        // the server itself.
        EXPECT_THAT(puppet.TakeHeard(), ElementsAre("server", "mood 0 to 1"));
        network.StepFrames();
        // The command's change comes before the client start, and the calls it makes come after
        // it. There is no "saw ouch", because RpcPoked leaves out the owner, which here is the
        // server.
        EXPECT_THAT(puppet.TakeHeard(),
                    ElementsAre("mood 1 to 2", "client Extra", "authority", "wave", "poked by Extra"));
    }
    EXPECT_THAT(server.manager->heard, ElementsAre("serving Stage"));
    EXPECT_THAT(ann.manager->heard, ElementsAre("serving Stage", "0 came", "connected in Stage"));
}

TEST_F(NetworkComponentTest, CallsReachTheirAudienceBehindEarlierChangesEvenOnABadLink) {
    network.simulated->delaySeconds = 0.25f;
    network.simulated->lossChance = 0.25f;
    Assemble();
    network.StepSeconds(3);
    EXPECT_THAT(ann.Find("Ann")->TakeHeard(), ElementsAre("client Ann", "authority", "player"));
    EXPECT_THAT(ann.Find("Bob")->TakeHeard(), ElementsAre("client Bob"));
    ForgetHeard();

    ann.Find("Ann")->CmdSetMood(5);
    network.StepSeconds(4);
    // CmdSetMood demands the owner, so the call stops at Bob's end and no copy notes a mood of 9.
    // CmdPoke below is open to any sender.
    bob.Find("Ann")->CmdSetMood(9);
    EXPECT_EQ(Log::Count("CmdSetMood was called on \"Puppet\" without authority"), 1);
    bob.Find("Ann")->CmdPoke("boo", bob.Find("Bob"));
    network.StepSeconds(4);

    // The owner gets TargetPoked and the others get RpcPoked. The change of mood precedes the wave
    // in each list, although a quarter of the traffic is lost.
    EXPECT_THAT(ann.Find("Ann")->TakeHeard(), ElementsAre("mood 0 to 5", "wave", "poked by Bob"));
    for (TheatreApp* other : {&bob, &server})
        EXPECT_THAT(other->Find("Ann")->TakeHeard(), ElementsAre("mood 0 to 5", "wave", "saw boo"));
}

TEST_F(NetworkComponentTest, ALateObserverGetsTheStateOnceAndBeforeItsStart) {
    Serve();
    Connect(ann);
    network.StepFrames(10);
    Puppet& puppet = server.Spawn("Extra");
    puppet.mood = 3;
    puppet.coins.Add(1);
    // Ann receives the first coin with the object itself, before she subscribes, so it is not
    // among the changes counted below.
    network.StepFrames();
    int changes = 0;
    ann.Find("Extra")->coins.onChanged.Subscribe(&ann.owner, [&] { ++changes; });

    // The list changes in every frame of Bob's arrival.
    Connect(bob);
    for (int coin = 2; coin <= 10; ++coin) {
        // Find makes the server current again, which writing to its copy needs after Connect and
        // the steps.
        server.Find("Extra")->coins.Add(coin);
        network.StepFrames();
    }
    server.MakeCurrent();
    puppet.coins.RemoveAt(0);
    puppet.coins.Set(0, 20);
    puppet.coins.Insert(1, 21);
    network.StepFrames();

    // Nine additions, 2 to 10, and the three edits make 12. The edits turn 1, 2, 3 and so on into
    // 2, 3, then 20, 3, then 20, 21, 3.
    EXPECT_EQ(changes, 12);
    for (TheatreApp* client : {&ann, &bob}) {
        EXPECT_THAT(client->Find("Extra")->coins.Items(), ElementsAre(20, 21, 3, 4, 5, 6, 7, 8, 9, 10));
        EXPECT_THAT(client->Find("Extra")->TakeHeard(), ElementsAre("mood 0 to 3", "client Extra"));
    }

    server.MakeCurrent();
    // The id is read first, since the puppet is not to be used once it has been destroyed.
    const NetId id = puppet.Identity()->Id();
    NetworkServer::Destroy(puppet.GetObject());
    EXPECT_EQ(NetworkIdentity::Find(id), nullptr);
    network.StepFrames();
    EXPECT_EQ(ann.Find("Extra"), nullptr);
}

TEST_F(NetworkComponentTest, FieldsAreWrittenInOrderOfDeclarationAfterTheLists) {
    Marionette& unspawned = Object::Create("Figure").Add<Marionette>();
    unspawned.mood = 7;
    EXPECT_THAT(unspawned.TakeHeard(), IsEmpty());

    WireWriter state;
    unspawned.WriteState(state);
    // The four leading zeros are the empty list of coins. Numbers have their low byte first, so a
    // mood of 7 is 7, 0, 0, 0.
    EXPECT_THAT(state.View(), ElementsAre(0, 0, 0, 0, /* name */ 0, 0, /* mood */ 7, 0, 0, 0, /* leader */ 0));
    WireWriter changes;
    unspawned.WriteChanges(changes);
    // The mask has one bit for each field in order of declaration: name is bit 0 and mood bit 1,
    // so a change of mood alone gives 2. Unchanged fields are left out.
    EXPECT_THAT(changes.View(), ElementsAre(0, 0, 0, 0, /* mask */ 2, 0, 0, 0, 0, 0, 0, 0, /* mood */ 7, 0, 0, 0));
}

TEST_F(NetworkComponentTest, InterestDecidesWhatAClientSeesAndMayName) {
    server.MakeCurrent();
    server.manager->interestManager = server.manager->GetObject().Add<ByInitial>();
    // Bob's app goes without this template, since the initial of Aide keeps that object from him.
    for (TheatreApp* app : {&server, &ann}) {
        app->MakeCurrent();
        Catalogue::Get().AddTemplate("Marionette", [](Object& object) {
            object.Add<NetworkIdentity>();
            object.Add<Marionette>();
        });
    }
    Assemble();
    EXPECT_EQ(ann.Find("Bob"), nullptr);

    // A field may name an object that the client is shown only later.
    auto& aide = static_cast<Marionette&>(server.Spawn("Aide", "Marionette"));
    Puppet& actor = server.Spawn("Actor");
    aide.leader = &actor;
    for (Puppet* puppet : {static_cast<Puppet*>(&aide), &actor}) {
        EXPECT_EQ(ann.Find("Actor"), nullptr);
        // The Find above made Ann's app current. Spawn sets the name after spawning, so the
        // observers have to be rebuilt before the initial can count.
        server.MakeCurrent();
        NetworkServer::RebuildObservers(*puppet->Identity());
        network.StepFrames();
    }
    EXPECT_EQ(bob.Find("Actor"), nullptr);
    const Puppet* actorsCopy = ann.Find("Actor");
    ASSERT_NE(actorsCopy, nullptr);
    // Aide reached Ann a frame before Actor did, yet its reference now leads to her own copy.
    EXPECT_EQ(static_cast<Marionette*>(ann.Find("Aide"))->leader->Get(), actorsCopy);
    ForgetHeard();

    // Ann goes on using the actor after the server has hidden it from her.
    server.Find("Actor")->name = "Hidden";
    // The initial is now H, which no player has, so this takes Actor from Ann. No frame has passed
    // yet, so she still holds her copy for the two calls below.
    NetworkServer::RebuildObservers(*actor.Identity());
    ann.Find("Actor")->CmdPoke("late", nullptr);
    ann.Find("Ann")->CmdPoke("who", ann.Find("Actor"));
    network.StepFrames(3);
    EXPECT_THAT(actor.TakeHeard(), IsEmpty());
    // The call on the hidden object is dropped, while the hidden object as an argument arrives as
    // null.
    EXPECT_THAT(ann.Find("Ann")->TakeHeard(), ElementsAre("poked by nobody"));
    // Ann's app is current after the Find, and she is left with Ann and Aide.
    EXPECT_EQ(NetworkIdentity::SpawnedCount(), 2);

    // Whatever the interest manager says, a player sees itself.
    server.MakeCurrent();
    Puppet& renamed = *server.Find("Bob");
    renamed.name = "Zed";
    NetworkServer::RebuildObservers(*renamed.Identity());
    network.StepFrames(3);
    EXPECT_NE(bob.Find("Zed"), nullptr);
    EXPECT_EQ(ann.Find("Zed"), nullptr);
}

TEST_F(NetworkComponentTest, ForgedCallsAreLoggedAndIgnored) {
    Assemble();
    ForgetHeard();
    const auto annsId = static_cast<std::uint8_t>(server.Find("Ann")->Identity()->Id());
    const auto call = static_cast<std::uint8_t>(MessageKind::Call);
    // The first byte counts those that follow, here 8. Then come the kind, the object, the
    // component, the call and its argument: call 0 is CmdSetMood, and 9 is the mood.
    const Bytes setMood{8, call, annsId, 0, 0, 9, 0, 0, 0};

    // Assemble lets Ann join before Bob, so index 1 is Bob, whose number is 2.
    Connection& bobs = *NetworkServer::Connections()[1];
    NetworkServer::Receive(bobs, setMood);
    // Two messages in one packet: call 2 is RpcWave, and call 4 is TargetPoked with a null
    // reference.
    NetworkServer::Receive(bobs, Bytes{4, call, annsId, 0, 2, 5, call, annsId, 0, 4, 0});
    EXPECT_EQ(Log::Count("CmdSetMood came from connection 2 without authority"), 1);
    EXPECT_EQ(Log::Count("RPC RpcWave called on server."), 1);
    EXPECT_EQ(Log::Count("TargetRPC TargetPoked called on server."), 1);
    bob.MakeCurrent();
    NetworkClient::Receive(setMood);
    EXPECT_EQ(Log::Count("Command CmdSetMood called on client."), 1);

    network.StepFrames(3);
    for (TheatreApp* app : {&server, &ann, &bob})
        EXPECT_THAT(app->Find("Ann")->TakeHeard(), IsEmpty());
}

} // namespace
} // namespace ironhold::puppets
