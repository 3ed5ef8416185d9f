// Drawing, switching and putting away. The server says which holster is in hand; the animation's events move the gun.

#include "characters/human/Human.h"

#include "characters/body/HumanAnimations.h"
#include "characters/weapons/Gun.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"

namespace ironhold {
namespace {

namespace Params = HumanAnimations::Params;

/// A switch, the longest of the movements, takes less than half a second.
constexpr float longestEquipSeconds = 0.8f;

std::optional<AnimatorId> SwitchTrigger(GunType from, GunType to) {
    if (from == GunType::LongGun && to == GunType::LongGun)
        return Params::RiflesSwitched;
    if (from == GunType::LongGun && to == GunType::Handgun)
        return Params::RifleToHandgun;
    if (from == GunType::Handgun && to == GunType::LongGun)
        return Params::HandgunToRifle;
    return std::nullopt;
}

} // namespace

// Requests

void Human::ToggleEquipActiveGun() {
    if (!equipping)
        CmdSetEquippedHolster(equippedGun ? Holsters::None : activeHolster);
}

void Human::EquipGunAtHolster(Holsters holster) {
    if (equipping)
        return;
    if (equippedGun && equippedGun->holster == holster) {
        HolsterEquippedGun();
        CmdSetEquippedHolster(Holsters::None);
    } else if (GetGunData(holster).IsValid()) {
        CmdSetEquippedHolster(holster);
    }
}

void Human::SwitchToNextGun() {
    const auto current = std::ranges::find(gunHolsters, *equippedHolster);
    if (current == gunHolsters.end()) {
        Log::Error("Not a valid holster to get get next gun for");
        return;
    }
    const auto index = static_cast<std::size_t>(current - gunHolsters.begin());
    for (std::size_t step = 1; step < gunHolsters.size(); ++step)
        if (const Holsters next = gunHolsters[(index + step) % gunHolsters.size()]; GetGunData(next).IsValid())
            return EquipGunAtHolster(next);
}

void Human::OnCmdSetEquippedHolster(Holsters newEquippedItemSlot) {
    equippedHolster = newEquippedItemSlot;
}

// Following the server

void Human::SetEquppiedHolster(Holsters, Holsters newHolster) {
    WhenInitialized([this, newHolster] { FollowEquippedHolster(newHolster); });
}

void Human::FollowEquippedHolster(Holsters holster) {
    // Over a slow link a second change can arrive in mid-movement. The hands finish that first.
    holsterOutOfDate = equipping;
    if (equipping)
        return;
    if (holster == Holsters::None)
        HolsterEquippedGun();
    else if (holster != Holsters::ExplosivesPocket)
        StartEquipGun(holsteredGuns.GetGunForHolster(holster));
}

void Human::FinishEquipping() {
    equipping = false;
    if (holsterOutOfDate)
        FollowEquippedHolster(equippedHolster);
}

// The driving copy's flags and triggers travel apart from `equippedHolster`, and may have played out before it came.
void Human::CatchUpHands() {
    Gun* wanted = GunRecord(equippedHolster) ? holsteredGuns.GetGunForHolster(equippedHolster) : nullptr;
    secondsEquipping = equipping || equippedGun != wanted ? secondsEquipping + Time::Delta() : 0;
    if (secondsEquipping < longestEquipSeconds)
        return;
    if (Gun* held = std::exchange(equippedGun, nullptr).Get())
        PutInHolster(*held);
    gunToSwitch = nullptr;
    if (wanted)
        SetEquippedGun(*wanted);
    WeaponInHand();
}

void Human::StartEquipGun(Gun* gun) {
    if (!gun || equippedGun == gun)
        return;
    equipping = true;
    if (equippedGun)
        SwitchEquippedGun(*gun);
    else
        EquipGun(*gun, true);
}

void Human::SwitchEquippedGun(Gun& newGun) {
    if (const auto trigger = SwitchTrigger(equippedGun->GetGunType(), newGun.GetGunType())) {
        gunToSwitch = newGun;
        SetAnimationTrigger(*trigger);
    } else {
        // No clip goes from one handgun to another: put this one away, and then draw.
        HolsterEquippedGun();
        holsterOutOfDate = true;
    }
}

void Human::EquipGun(Gun& gun, bool animate) {
    SetEquippedGun(gun);
    if (animate)
        SetGunEquipAnimation(gun.GetGunType(), true, true);
    else
        WeaponInHand();
}

void Human::SetEquippedGun(Gun& gun) {
    equippedGun = gun;
    activeHolster = gun.holster;
    ApplyEquippedGunStats();
    Controller().OnEquippedGunChanged(gun.holster, gun);
}

void Human::ApplyEquippedGunStats() {
    animator->SetLayerWeight(HumanAnimations::Layers::Shooting, equippedGun->GetRecoil());
}

void Human::HolsterEquippedGun() {
    if (!equippedGun)
        return SetGunEquipAnimation(GunType::None, false, false);
    equipping = true;
    SetGunEquipAnimation(equippedGun->GetGunType(), false, true);
    Controller().OnEquippedGunHolstered(equippedGun->holster, *equippedGun);
}

void Human::SetGunEquipAnimation(GunType gunType, bool equipped, bool withTrigger) {
    animator->SetBool(Params::RifleEquipped, equipped && gunType == GunType::LongGun);
    animator->SetBool(Params::HandgunEquipped, equipped && gunType == GunType::Handgun);
    if (withTrigger && gunType != GunType::None)
        SetAnimationTrigger(gunType == GunType::LongGun ? Params::EquippingRifle : Params::EquippingHandgun);
}

// Animation events

void Human::WeaponInHand() {
    // The gun may have been lost on the way to the hand.
    if (equippedGun) {
        PlayOneShot(equippedGunAudio);
        equippedGun->GetObject().SetParent(body.rightHand.Get(), Keep::LocalPlacement);
        equippedGun->Equip();
    }
    SetGunEquipAnimation(equippedGun ? equippedGun->GetGunType() : GunType::None, true, false);
    FinishEquipping();
}

void Human::WeaponInHolster() {
    // The animator also reports the hand going down when nothing was asked of it, as after a dropped gun.
    if (!equipping)
        return;
    if (equippedGun) {
        PlayOneShot(holsteredGunAudio);
        PutInHolster(*equippedGun);
    }
    SetGunEquipAnimation(GunType::None, false, false);
    if (Gun* next = std::exchange(gunToSwitch, nullptr).Get())
        return SetEquippedGun(*next);
    equippedGun = nullptr;
    FinishEquipping();
}

void Human::PutInHolster(Gun& gun) {
    if (Object* bone = GetTransformForHolster(gun.holster))
        gun.GetObject().SetParent(bone, Keep::LocalPlacement);
    gun.Holster();
}

} // namespace ironhold
