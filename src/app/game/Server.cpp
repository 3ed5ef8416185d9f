/*
 * Starts, closes and watches the network side of a raid server. Starting loads the map's server
 * scene, copies the options into the match manager found there and then listens. Closing only
 * stops new players from joining, and the caller goes on stepping the app until the idle check
 * holds.
 */
#include "app/game/Server.h"

#include "core/startup/StartupManager.h"
#include "items/inventory/InventoryManager.h"
#include "raid/match/MatchManager.h"
#include "raid/match/MatchSpawner.h"
#include "raid/match/NetworkMatchManager.h"

namespace ironhold {

Status StartRaidServer(const ServerOptions& options) {
    // Of a player's managers a server needs only this, for the kinds of item. It has no save.
    Object& managers = Object::Create("Managers");
    // The scene is loaded just below, and the managers have to outlive that change.
    World::KeepAcrossScenes(managers);
    managers.Add<InventoryManager>();

    // This comes first because the next line dereferences the current match manager. The settings
    // then have to be in place before StartServer.
    StartupManager::LoadServerScene(options.map.loadingScene);
    NetworkMatchManager& network = *NetworkMatchManager::Current();
    network.bindAddress = options.bindAddress;
    network.maxConnections = options.maxConnections;
    network.maxConnectionsPerAddress = options.maxPerAddress;
    network.offlineScene.clear();
    // This asks whether a number was given and not whether it is above zero, so 0 reaches the
    // spawner too.
    if (options.maxHumans)
        network.GetObject().Get<MatchSpawner>()->maxHumans = *options.maxHumans;
    if (const Status started = network.StartServer(); !started)
        return Failure{started.Error()};
    Log::Info("Listening on {}:{} for raids in {}", options.bindAddress, NetworkServer::Port(), options.map.matchScene);
    return {};
}

void CloseRaidServer() {
    NetworkMatchManager& network = *NetworkMatchManager::Current();
    network.acceptsClients = false;
    Log::Info("Closing: {} matches play on, for {} s at most, and new players are turned away. A second signal stops "
              "the server at once",
              network.matches->GetMatches().size(), network.matchTimeSeconds + NetworkMatchManager::overtimeSeconds);
}

bool IsRaidServerIdle() {
    return NetworkServer::Connections().empty() && NetworkMatchManager::Current()->matches->GetMatches().empty();
}

} // namespace ironhold
