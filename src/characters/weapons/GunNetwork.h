#pragma once

#include "engine/net/Synced.h"
#include "items/records/ItemData.h"

namespace ironhold {

class Gun;

/// Dresses every copy of a gun on the ground as the server's is, so that all see its upgrades and its cartridges.
class GunNetwork : public NetworkComponent {
public:
    explicit GunNetwork(Gun& gun);

    /// Sends the gun's present record. It does nothing on a client.
    void Publish();

private:
    void OnGunDataChanged(const GunData& oldGunData, const GunData& newGunData);

    Ref<Gun> gun;
    Synced<GunData> gunData{this, &GunNetwork::OnGunDataChanged};
};

} // namespace ironhold
