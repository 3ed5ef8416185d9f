/*
 * Provides the cast of the network tests: a puppet that notes the hooks and calls it gets, a
 * manager that turns a join message into a player, and a server with two clients on one test
 * network. A client's manager sends its name on connecting, and the server's answers by creating a
 * puppet, adding it as the player and naming it. Company's helpers build on one another: Serve has
 * to come before Connect, and Assemble does both and waits for the players.
 */
#pragma once

#include "engine/net/NetworkManager.h"
#include "engine/net/NetworkTransform.h"
#include "engine/net/RemoteCall.h"
#include "engine/net/Synced.h"
#include "engine/scene/Assets.h"
#include "support/TestNetwork.h"

#include <fmt/core.h>

namespace ironhold::puppets {

using Lines = std::vector<std::string>;

/// Notes every hook and call that reaches it.
class Puppet : public NetworkComponent {
public:
    // The order of these fields is part of what tests check: lists are written first, then the
    // other fields, whose bits in the mask follow their declaration, name 0 and mood 1.
    Synced<std::string> name{this};
    Synced<int> mood{this, &Puppet::OnMoodChanged};
    SyncedList<int> coins{this};

    // Calls are numbered in order of declaration, from CmdSetMood as 0 to TargetPoked as 4. Tests
    // write these numbers into raw packets, so a call put in between would break them. The body of
    // each is the method of the same name with On before it.
    COMMAND(CmdSetMood, Sender::Owner, int newMood);
    COMMAND(CmdPoke, Sender::Any, const std::string& word, Ref<Puppet> poker);
    CLIENT_CALL(RpcWave, Audience::All);
    CLIENT_CALL(RpcPoked, Audience::AllButOwner, const std::string& word);
    TARGET_CALL(TargetPoked, Ref<Puppet> poker);

    // Hands over the notes and leaves none, so the next reading starts afresh.
    Lines TakeHeard() { return std::exchange(heard, {}); }

    void OnServerStart() override { heard.push_back("server"); }
    void OnClientStart() override { heard.push_back("client " + *name); }
    void OnAuthorityStart() override { heard.push_back("authority"); }
    void OnLocalPlayerStart() override { heard.push_back("player"); }

private:
    void OnMoodChanged(int from, int to) { heard.push_back(fmt::format("mood {} to {}", from, to)); }

    Lines heard;
};

inline void Puppet::OnCmdSetMood(int newMood) {
    // The change comes before the call, and receivers are expected to note them in that order.
    mood = newMood;
    RpcWave();
}

inline void Puppet::OnCmdPoke(const std::string& word, Ref<Puppet> poker) {
    // Between them the two calls reach everyone once: the owner notes who poked, and the others
    // note the word.
    TargetPoked(poker);
    RpcPoked(word);
}

inline void Puppet::OnRpcWave() {
    heard.push_back("wave");
}

inline void Puppet::OnRpcPoked(const std::string& word) {
    heard.push_back("saw " + word);
}

inline void Puppet::OnTargetPoked(Ref<Puppet> poker) {
    // The reference is null if the caller passed none, or if the server no longer shows the caller
    // that object.
    heard.push_back("poked by " + (poker ? *poker->name : "nobody"));
}

struct JoinMessage {
    std::string name;
    FIELDS(name)
};

/// Gives each client that has a name a puppet of that name for a player.
class Theatre : public NetworkManager {
public:
    std::string playerName;
    Lines heard;

private:
    void OnServerStart() override { NetworkServer::Handle<JoinMessage>({this, &Theatre::OnJoin}); }
    void OnServerSceneChanged(std::string_view scene) override { heard.push_back(fmt::format("serving {}", scene)); }
    void OnServerConnect(Connection& connection) override {
        heard.push_back(fmt::format("{} came", connection.Number()));
    }
    void OnServerDisconnect(Connection& connection) override {
        heard.push_back(fmt::format("{} left", connection.Number()));
    }
    void OnClientDisconnect() override { heard.push_back("disconnected"); }

    void OnClientConnect() override {
        heard.push_back("connected in " + World::ActiveScene().name);
        // A client without a name stays connected but has no player, which lets a test wait for
        // the server to drop it.
        if (!playerName.empty())
            NetworkClient::Send(JoinMessage{playerName});
    }

    void OnJoin(Connection& connection, const JoinMessage& message) {
        Object& player = *Assets::CreateNow("Puppet");
        NetworkServer::AddPlayer(connection, player);
        // Set after the player is added, yet clients have the name by the time their start hook
        // runs, as their note "client Ann" shows.
        player.Get<Puppet>()->name = message.name;
    }
};

class TheatreApp : public TestApp {
public:
    explicit TheatreApp(std::string playerName = {}) {
        // The scenes are empty: Stage is for being online, Foyer for being offline, and Wings is
        // there to be loaded on top.
        for (const char* scene : {"Stage", "Foyer", "Wings"})
            Catalogue::Get().AddScene(scene, [] {});
        Catalogue::Get().AddTemplate("Puppet", [](Object& object) {
            object.Add<NetworkIdentity>();
            object.Add<Puppet>();
            object.Add<NetworkTransform>();
        });
        Instantiate([&](Object& object) {
            manager = object.Add<Theatre>();
            manager->playerName = playerName;
            manager->onlineScene = "Stage";
            manager->offlineScene = "Foyer";
            // The manager has to outlive the change from one scene to the other that it brings
            // about itself.
            manager->survivesScenes = true;
        });
    }

    /// Makes this app current too.
    Puppet* Find(std::string_view name) {
        MakeCurrent();
        for (Puppet* puppet : World::FindAll<Puppet>())
            if (*puppet->name == name)
                return puppet;
        return nullptr;
    }

    // The template must contain a Puppet, or there is nothing to name or return. The name is set
    // after spawning, so an interest manager that goes by names needs its observers rebuilt.
    Puppet& Spawn(std::string name, std::string_view key = "Puppet") {
        MakeCurrent();
        Object& object = *Assets::CreateNow(key);
        NetworkServer::Spawn(object);
        object.Get<Puppet>()->name = std::move(name);
        return *object.Get<Puppet>();
    }

    Ref<Theatre> manager;
};

/// A dedicated server and the clients Ann and Bob, none of them started.
struct Company {
    explicit Company(TestNetwork::Links links = TestNetwork::Links::Simulated) : network(links) {}

    // Port 0 asks for any free port. The server's app stays current, so its port can be read
    // straight afterwards.
    void Serve() {
        server.MakeCurrent();
        server.manager->port = 0;
        server.manager->maxConnections = 4;
        ASSERT_TRUE(server.manager->StartServer());
    }

    // Reads the port while the server is current and then starts the client. The connection itself
    // comes about only as the network is stepped.
    void Connect(TheatreApp& client) {
        server.MakeCurrent();
        client.manager->port = NetworkServer::Port();
        client.MakeCurrent();
        client.manager->StartClient();
    }

    // Waits for Ann's player before Bob connects, so Ann is connection 1 at index 0 and Bob
    // connection 2 at index 1. The last frames let each client receive the other's puppet.
    void Assemble() {
        Serve();
        for (TheatreApp* client : {&ann, &bob}) {
            Connect(*client);
            ASSERT_TRUE(network.StepUntil(*client, NetworkClient::LocalPlayer));
        }
        network.StepFrames(3);
    }

    // Has to stay the first member: the three references below are initialised from it.
    TestNetwork network;
    TheatreApp& server = network.AddApp<TheatreApp>();
    TheatreApp& ann = network.AddApp<TheatreApp>("Ann");
    TheatreApp& bob = network.AddApp<TheatreApp>("Bob");
};

} // namespace ironhold::puppets
