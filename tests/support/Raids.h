#pragma once

#include "app/game/Server.h"
#include "characters/player/Player.h"
#include "core/startup/GameManager.h"
#include "engine/net/UdpTransport.h"
#include "engine/ui/Text.h"
#include "raid/match/MatchManager.h"
#include "raid/match/MatchSpawner.h"
#include "raid/match/NetworkMatchManager.h"
#include "raid/prompts/MatchLoadingUI.h"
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

/// What the raid's loading screen says above its loading line; empty while it says nothing there, or is gone.
inline std::string LoadingNotice() {
    const MatchLoadingUI* loading = World::Find<MatchLoadingUI>();
    return loading && loading->noticeText->GetObject().IsActiveSelf() ? loading->noticeText->text : "";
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

/// A dedicated server of the first map, and clients that join it over the simulated link, or over loopback on any
/// free port.
class OnlineRaids : public TestNetwork {
public:
    explicit OnlineRaids(int maxHumans = 0, Links links = Links::Simulated, ServerOptions options = {})
        : TestNetwork(links), server(AddApp<GameApp>(Managers::None)), loopback(links == Links::Loopback) {
        if (loopback)
            Config::Get().serverPort = 0;
        options.maxHumans = maxHumans;
        EXPECT_TRUE(StartRaidServer(options));
        port = NetworkServer::Port();
        StepFrames(10);
    }

    /// A player in an empty scene, who has not set out yet. Over loopback it connects from `address`.
    GameApp& AddClient(const std::string& address = "127.0.0.1") {
        GameApp& client = AddApp<GameApp>(Managers::Standing, std::filesystem::path{}, ++lastSeed);
        GameManager::SetOnline(true);
        Config::Get().ads = Config::AdSupply::None;
        Config::Get().serverPort = port - raidMaps.front().portOffset;
        if (loopback) {
            Config::Get().serverHost = "127.0.0.1";
            Transport::Use(std::make_shared<UdpTransport>(address));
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
    const bool loopback;
    /// The server's.
    std::uint16_t port = 0;

private:
    std::uint64_t lastSeed = 1;
};

} // namespace ironhold
