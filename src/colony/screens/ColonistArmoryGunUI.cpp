/*
 * Each edit goes through ChangeGun, which looks the gun up again from the stored colonist and
 * holster, lets a lambda alter it in place and redraws the card. SetColonistData has to run first;
 * until then an edit only logs an error.
 */
#include "colony/screens/ColonistArmoryGunUI.h"

#include "engine/base/Log.h"
#include "items/inventory/GunKind.h"

namespace ironhold {

void ColonistArmoryGunUI::SetColonistData(SharedColonist colonist, Holsters holster) {
    colonistData = std::move(colonist);
    holsterToEdit = holster;
    if (colonistData && !colonistData->loadout.GunAt(holster))
        Log::Error("SetItemData: Not a valid holster for a loadout gun");
}

void ColonistArmoryGunUI::ChangeGun(std::string_view action, const std::function<void(GunData&)>& change) {
    // Looked up on each call instead of being kept, so a gun that was swapped in the meantime
    // leaves no stale pointer here.
    GunData* gun = colonistData ? colonistData->loadout.GunAt(holsterToEdit) : nullptr;
    if (!gun)
        return Log::Error("{}: Not a valid holster for a loadout gun", action);
    change(*gun);
    ShowGun(*gun);
}

void ColonistArmoryGunUI::OnStockUpgradeClicked() {
    ChangeGun("OnStockUpgradeClicked", [this](GunData& gun) { inventoryItem->UpgradeStockRef(gun); });
}

void ColonistArmoryGunUI::OnSightUpgradeClicked() {
    ChangeGun("OnSightUpgradeClicked", [this](GunData& gun) { inventoryItem->UpgradeSightRef(gun); });
}

void ColonistArmoryGunUI::ReloadWithArmoryMag() {
    ChangeGun("AddMagazineToGun", [this](GunData& gun) { gun.magazine = inventoryItem->PopNextMagazine(); });
}

void ColonistArmoryGunUI::ReloadWithCraftedMag() {
    ChangeGun("AddMagazineToGun", [this](GunData& gun) { gun.magazine = inventoryItem->GetCraftedMagazine(); });
}

void ColonistArmoryGunUI::RefillMag() {
    ChangeGun("GetMagazine", [this](GunData& gun) {
        // With no valid magazine nothing is refilled, yet the card is still redrawn.
        if (gun.magazine && gun.magazine->IsValid())
            inventoryItem->RefillMagazine(*gun.magazine);
    });
}

} // namespace ironhold
