// Shots and reloads. Both go through the server, so that every copy fires and loads its own gun.

#include "characters/human/Human.h"

#include "characters/body/HumanAnimations.h"
#include "characters/human/KnownItems.h"
#include "characters/weapons/Gun.h"
#include "items/inventory/InventoryItem.h"

namespace ironhold {
namespace {

constexpr Vec3 aimHeight{0, 1, 0};

} // namespace

void Human::UseEquippedGun() {
    if (!equippedGun)
        return;
    SetAnimationTrigger(HumanAnimations::Params::Shoot);
    CmdShootEquippedGun();
}

void Human::OnCmdShootEquippedGun() {
    RpcShootEquippedGun();
}

void Human::OnRpcShootEquippedGun() {
    FireEquippedGun();
}

void Human::FireEquippedGun() {
    if (!equippedGun)
        return;
    equippedGun->Fire();
    const SharedMagazine magazine = equippedGun->magazine;
    Controller().OnEquippedGunMagUpdated(*magazine);
}

bool Human::ReloadEquippedGun() {
    // A second magazine sent before the first has come back would replace that one, and lose it.
    if (!equippedGun || reloadingHolster != Holsters::None)
        return false;
    const SharedMagazine magazine = GetMagazineOfType(equippedGun->gunStats->ammoType);
    if (!magazine->IsValid())
        return false;
    if (equippedGun->HasMagazine())
        AddMagazineToInventory(equippedGun->EjectMagazine());
    reloadingHolster = equippedGun->holster;
    CmdUpdateGunMagazine(magazine, reloadingHolster);
    SetAnimationTrigger(HumanAnimations::Params::Reloading);
    Controller().OnEquippedGunMagUpdated(*magazine);
    return true;
}

void Human::OnCmdUpdateGunMagazine(const SharedMagazine& newMagazine, Holsters holster) {
    GunData gunData = GetGunData(holster);
    if (!gunData.IsValid() || !KnownItems::Accept(newMagazine))
        return;
    // A pickup sent just before it may have put another kind of gun into the holster.
    if (newMagazine->ammoType != ItemTuning::Stats<GunStats>(gunData.prefabName)->ammoType)
        return;
    gunData.magazine = KnownItems::Fit(newMagazine);
    *GunRecord(holster) = std::move(gunData);
}

void Human::AddMagazinesToInventory(const Magazines& newMagazines) {
    for (const SharedMagazine& magazine : newMagazines)
        AddMagazineToInventory(magazine);
}

bool Human::HasMagForEquippedGun() const {
    return equippedGun && HasAmmoForType(equippedGun->gunStats->ammoType);
}

Vec3 Human::GetTargetPos() const {
    return target ? target->Position() + aimHeight : Vec3{0};
}

Vec3 Human::GetShootingTargetDir(const Object& targetObject) const {
    const Vec3 from = equippedGun ? equippedGun->GetMuzzleTransform().Position() : Position() + aimHeight;
    return Flat(Normalized(targetObject.Position() + aimHeight - from));
}

} // namespace ironhold
