#pragma once

#include "engine/net/NetworkManager.h"

namespace ironhold {

struct InitPlayerMessage;

/// The hub is a host with room for nobody else, so that its characters are the same networked ones as on a raid.
/// The tutorial's raider appears where this object stands.
class ColonyNetworkManager final : public NetworkManager {
public:
    /// Where the player's character is created.
    Ref<Object> playerSpawn;

    void OnFirstFrame() override { StartOffline(); }

    void StartOffline();
    /// For the way out of the hub.
    void Disconnect();
    void SpawnTutorialRaider();

private:
    void OnServerStart() override;
    void OnClientConnect() override { SendPlayerMessage(); }

    static void SendPlayerMessage();
    void OnCreatePlayer(Connection& connection, const InitPlayerMessage& message);
    void StartTutorial();
    /// Calls back only when the object is on the network.
    void SpawnAsset(std::string key, Vec3 position, std::function<void(Object&)> onAssetCreated);
};

} // namespace ironhold
