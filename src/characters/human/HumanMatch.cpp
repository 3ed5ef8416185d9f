// Bringing what a character drops or throws into its match, and taking what it picks up out.

#include "characters/human/Human.h"

#include "raid/match/MatchInterestManager.h"
#include "raid/match/MatchManager.h"
#include "raid/match/NetworkMatchManager.h"

namespace ironhold {

void Human::NetworkSpawn(Object& spawnObject) {
    if (!NetworkServer::Require("NetworkSpawn"))
        return;
    spawnObject.SetPartition(GetObject().GetPartition());
    NetworkMatchManager* raid = NetworkMatchManager::Current();
    // A character that has left its match is still here until the end of the frame.
    if (!raid || !raid->GetMatchForNetId(*Identity())) {
        NetworkSpawnOrphan(spawnObject);
        return;
    }
    NetworkServer::Spawn(spawnObject);
    raid->AddItemToMatch(*Identity(), *spawnObject.Get<NetworkIdentity>());
}

void Human::NetworkSpawnOrphan(Object& spawnObject) {
    const NetworkMatchManager* raid = NetworkMatchManager::Current();
    Match* match = raid ? raid->matches->GetMatchForPartition(spawnObject.GetPartition()) : nullptr;
    if (!NetworkServer::IsActive() || (raid && !match)) {
        spawnObject.Destroy();
        return;
    }
    NetworkServer::Spawn(spawnObject);
    if (match)
        raid->matchInterestManager->AddItem(*spawnObject.Get<NetworkIdentity>(), *match);
}

void Human::NetworkDestroy(Object& destoryObject) {
    if (!NetworkServer::Require("NetworkDestroy"))
        return;
    NetworkMatchManager* raid = NetworkMatchManager::Current();
    if (NetworkIdentity* identity = destoryObject.Get<NetworkIdentity>(); raid && identity && identity->IsSpawned())
        raid->RemoveItemFromMatch(*identity);
    NetworkServer::Destroy(destoryObject);
}

} // namespace ironhold
