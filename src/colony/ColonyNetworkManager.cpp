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
    if (Role() == NetworkRole::Offline)
        Log::Error("Not a valid network mode");
    else
        Stop();
}

void ColonyNetworkManager::OnServerStart() {
    NetworkServer::Handle<InitPlayerMessage>({this, &ColonyNetworkManager::OnCreatePlayer});
    PlayerUIManager::OnUIReady().Subscribe(this, &ColonyNetworkManager::StartTutorial);
}

void ColonyNetworkManager::OnClientConnect() {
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
    player->Get<Human>()->skin = message.skin;
    NetworkServer::AddPlayer(connection, *player);
}

void ColonyNetworkManager::StartTutorial() {
    PlayerUIManager::OnUIReady().Unsubscribe(this);
    Assets::CreateNow(TutorialManager::templateKey);
}

void ColonyNetworkManager::SpawnTutorialRaider() {
    const auto onCreated = [](Object* raider) {
        if (!raider) {
            Log::Error("Error spawning network reference");
            return;
        }
        NetworkServer::Spawn(*raider);
        raider->Get<Human>()->skin = tutorialRaiderSkin;
        raider->Get<NetworkIdentity>()->GiveAuthorityToServer();
    };
    const Vec3 here = GetObject().Position();
    Assets::Create(TutorialRaider::templateKey, {.position = Vec3{here.x, 0, here.z}}, {this, onCreated});
}

} // namespace ironhold
