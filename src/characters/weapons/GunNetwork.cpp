/*
 * Carries a gun's record from server to clients; `SetGunData` calls `Publish` again on a client,
 * where it does nothing, so no loop arises.
 */
#include "characters/weapons/GunNetwork.h"

#include "characters/weapons/Gun.h"
#include "engine/net/NetworkServer.h"

namespace ironhold {

GunNetwork::GunNetwork(Gun& gun) : gun(gun) {}

void GunNetwork::Publish() {
    if (NetworkServer::IsActive())
        gunData = gun->GetGunData();
}

void GunNetwork::OnGunDataChanged(const GunData&, const GunData& newGunData) {
    if (!NetworkServer::IsActive())
        gun->SetGunData(newGunData);
}

} // namespace ironhold
