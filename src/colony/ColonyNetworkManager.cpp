/*
 * Runs the hub as a host for a single player and puts characters on its network. Starting the
 * server registers the handler for the player's message; once the client connects it sends its
 * skin, and OnCreatePlayer answers with the character. The tutorial waits for the HUD instead.
 * Other characters load through SpawnAsset, which may finish after the host has stopped.
 */
#include "colony/ColonyNetworkManager.h"

#include "characters/human/Human.h"
#include "colony/ColonyManager.h"
#include "colony/tutorial/TutorialManager.h"
#include "colony/tutorial/TutorialRaider.h"
#include "engine/scene/Assets.h"
#include "hud/PlayerUIManager.h"
#include "items/records/Messages.h"

namespace ironhold {
namespace {

constexpr const char* tutorialRaiderSkin = "Raider_Male";

} // namespace

void ColonyNetworkManager::StartOffline() {
    maxConnections = 1;
    if (const Status status = StartHost(); !status)
        Log::Error("Could not start the host of the colony: {}", status.Error());
}

void ColonyNetworkManager::Disconnect() {
    // Stopping is for a running host; when offline there is nothing to stop, so the call is just
    // logged.
    if (Role() == NetworkRole::Offline)
        Log::Error("Not a valid network mode");
    else
        Stop();
}

void ColonyNetworkManager::OnServerStart() {
    NetworkServer::Handle<InitPlayerMessage>({this, &ColonyNetworkManager::OnCreatePlayer});
    PlayerUIManager::OnUIReady().Subscribe(this, &ColonyNetworkManager::StartTutorial);
}

void ColonyNetworkManager::SendPlayerMessage() {
    // The companion is the colony manager's to spawn.
    NetworkClient::Send(InitPlayerMessage{.skin = ColonyManager::GetLeaderSkin()});
}

void ColonyNetworkManager::OnCreatePlayer(Connection& connection, const InitPlayerMessage& message) {
    Object* player =
        Assets::CreateNow(playerTemplate, {.position = playerSpawn->Position(), .rotation = playerSpawn->Rotation()});
    if (!player) {
        Log::Error("Error spawning player");
        return;
    }
    // The skin is set before AddPlayer puts the character on the network.
    player->Get<Human>()->skin = message.skin;
    NetworkServer::AddPlayer(connection, *player);
}

void ColonyNetworkManager::StartTutorial() {
    // Unsubscribes first, so that another signal from the HUD cannot create a second tutorial.
    PlayerUIManager::OnUIReady().Unsubscribe(this);
    Assets::CreateNow(TutorialManager::templateKey);
}

void ColonyNetworkManager::SpawnAsset(std::string key, Vec3 position, std::function<void(Object&)> onAssetCreated) {
    const auto onCreated = [onAssetCreated = std::move(onAssetCreated)](Object* object) {
        if (!object)
            return Log::Error("Error spawning network reference");
        // The host may have stopped during the load.
        if (!NetworkServer::IsActive())
            return object->Destroy();
        // Spawned before the callback, which may therefore rely on the object being on the
        // network, as giving authority in SpawnTutorialRaider does.
        NetworkServer::Spawn(*object);
        onAssetCreated(*object);
    };
    Assets::Create(std::move(key), {.position = position}, {this, onCreated});
}

void ColonyNetworkManager::SpawnTutorialRaider() {
    const Vec3 here = GetObject().Position();
    // Takes x and z from this object but sets the height to 0, whatever height the object stands
    // at.
    SpawnAsset(TutorialRaider::templateKey, {here.x, 0, here.z}, [](Object& raider) {
        raider.Get<Human>()->skin = tutorialRaiderSkin;
        raider.Get<NetworkIdentity>()->GiveAuthorityToServer();
    });
}

} // namespace ironhold
