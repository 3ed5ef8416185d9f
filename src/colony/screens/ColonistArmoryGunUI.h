#pragma once

#include "items/records/ColonistData.h"
#include "screens/armory/ArmoryGunUI.h"

namespace ironhold {

/// The card of a gun that a colonist carries. It changes the gun in the colonist's record.
class ColonistArmoryGunUI : public ArmoryGunUI {
public:
    /// After `Init`.
    void SetColonistData(SharedColonist colonist, Holsters holster);

private:
    void OnStockUpgradeClicked() override;
    void OnSightUpgradeClicked() override;
    void ReloadWithArmoryMag() override;
    void ReloadWithCraftedMag() override;
    void RefillMag() override;

    /// Lets `change` work on the holster's gun, and redraws the card. `action` names the caller in an error.
    void ChangeGun(std::string_view action, const std::function<void(GunData&)>& change);

    SharedColonist colonistData;
    Holsters holsterToEdit = Holsters::None;
};

} // namespace ironhold
