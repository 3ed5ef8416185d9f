#pragma once

#include "app/game/Server.h"
#include "characters/player/Player.h"
#include "core/startup/GameManager.h"
#include "raid/match/MatchManager.h"
#include "raid/match/MatchSpawner.h"
#include "raid/match/NetworkMatchManager.h"
#include "support/GameApp.h"
#include "support/TestNetwork.h"

// Getting a test into a raid, on a local host or on a server. All of these mean the current app.

namespace ironhold {

inline MatchManager& Matches() {
    return *NetworkMatchManager::Current()->matches;
}

inline MatchSpawner& Spawner() {
    return *Matches().GetObject().Get<MatchSpawner>();
}

/// The local player is in the map, and has its exit.
inline bool IsInRaid() {
    const NetworkMatchManager* raid = NetworkMatchManager::Current();
    return raid && raid->GetExit();
}

inline bool IsInScene(std::string_view name) {
    return World::ActiveScene().name == name;
}

/// Plays the loading screen of a local raid, and returns once its first wave is out. `maxHumans` 0 means no raiders.
inline Match& EnterLocalRaid(GameApp& app, int maxHumans = 0, const RaidMap& map = raidMaps.front()) {
    SceneLoader::Load(map.loadingScene);
    Spawner().maxHumans = maxHumans;
    EXPECT_TRUE(app.StepUntil(IsInRaid));
    app.StepFrames(maxHumans + 10);
    return *Matches().GetMatches().at(0);
}

/// A dedicated server of the first map, and clients that join it over the simulated link, or over real sockets on a
/// free port of this machine.
class OnlineRaids : public TestNetwork {
public:
    explicit OnlineRaids(int maxHumans = 0, Links links = Links::Simulated)
        : TestNetwork(links), server(AddApp<GameApp>(Managers::None)) {
        // The first map listens on the configured port itself, and 0 lets it take any that this machine has free.
        static_assert(raidMaps.front().portOffset == 0);
        if (links == Links::Loopback)
            Config::Get().serverPort = 0;
        EXPECT_TRUE(StartRaidServer({.maxHumans = maxHumans}));
        if (links == Links::Loopback)
            port = NetworkServer::Port();
        StepFrames(10);
    }

    /// A player in an empty scene, who has not set out yet.
    GameApp& AddClient() {
        GameApp& client = AddApp<GameApp>(Managers::Standing, std::filesystem::path{}, ++lastSeed);
        GameManager::SetOnline(true);
        Config::Get().ads = Config::AdSupply::None;
        if (port) {
            Config::Get().serverHost = "127.0.0.1";
            Config::Get().serverPort = port;
        }
        return client;
    }

    /// Sets these clients out together, and returns once all of them are in the map.
    void Join(std::initializer_list<GameApp*> clients) {
        for (GameApp* client : clients) {
            client->MakeCurrent();
            SceneLoader::Load(raidMaps.front().loadingScene);
        }
        for (GameApp* client : clients)
            EXPECT_TRUE(StepUntil(*client, IsInRaid));
        StepSeconds(1);
    }

    /// The same component of the same spawned object in `app`, which is current afterwards.
    template <class T>
    static T& CopyOf(const T& component, GameApp& app) {
        const NetId id = component.Identity()->Id();
        app.MakeCurrent();
        return *NetworkIdentity::Find(id)->GetObject().template Get<T>();
    }

    GameApp& server;

private:
    /// Over real sockets.
    int port = 0;
    std::uint64_t lastSeed = 1;
};

} // namespace ironhold
