// The timed steps of a fight, which the planner's states chain together.

#include "ai/AIHuman.h"

#include "characters/weapons/Gun.h"
#include "engine/base/Random.h"
#include "items/inventory/InventoryManager.h"

namespace ironhold {
namespace {

constexpr Seconds unarmedPause{0.2f};
constexpr Seconds throwRecovery{0.2f};
constexpr Seconds reloadTime{1};
constexpr Seconds switchTime{1.6f};
constexpr Seconds healTime{1.2f};

float GetValueBetween(RangedFloat range) {
    return Random::Range(range.minValue, range.maxValue);
}

// A burst counts as one pull: three bullets at a rate of 0.1 take 0.3 seconds. Any other fire type
// takes 0.1, whatever its bullet count.
float SecondsPerPull(const GunStats& stats) {
    return stats.baseFireRate * (stats.fireType == FireType::Burst_Fire ? static_cast<float>(stats.bulletCount) : 1);
}

} // namespace

// Hands

void AIHuman::EquipActiveGun() {
    if (equippedHolster == Holsters::None)
        WhenHandsAreFree([this] { SetEquippedHolster(activeHolster); });
}

void AIHuman::HolsterGun() {
    if (equippedGun)
        WhenHandsAreFree([this] { SetEquippedHolster(Holsters::None); });
}

void AIHuman::SwitchToGunWithAmmo() {
    WhenHandsAreFree([this] {
        // The gun is chosen when the hands are free, not when the switch was asked for, since the
        // ammunition may have changed during the wait.
        if (const Holsters holster = holsteredGuns.GetGunWithAmmo();
            holster != Holsters::None && holster != equippedHolster)
            EquipGunAtHolster(holster);
    });
}

void AIHuman::ReloadFromPocket() {
    // With empty hands this call only draws the gun, and the reload is left to a later call.
    if (!equippedGun)
        return EquipActiveGun();
    if (const GunKind* kind = InventoryManager::Instance()->GetInventoryGun(equippedGun->GetGunData()))
        AddMagazineToInventory(kind->CreateMagazine());
    ReloadEquippedGun();
}

void AIHuman::WhenHandsAreFree(std::function<void()> act) {
    // Only the latest wish counts.
    handsRoutine.Stop();
    if (equipping)
        handsRoutine = StartRoutine(AwaitFreeHands(std::move(act)));
    else
        act();
}

// The function is taken by value, so the coroutine keeps its own copy while it waits over several
// frames.
Routine AIHuman::AwaitFreeHands(std::function<void()> act) {
    while (equipping)
        co_await NextFrame{};
    act();
}

// Routines

void AIHuman::RunEngageRoutine(Routine routine) {
    // A routine stopped here does not reach its onFinished, so the chain of steps goes on only
    // from the new one.
    engageRoutine.Stop();
    engageRoutine = StartRoutine(std::move(routine));
}

void AIHuman::Shoot(Step onFinished) {
    RunEngageRoutine(ShootRoutine(std::move(onFinished)));
}

Routine AIHuman::ShootRoutine(Step onFinished) {
    if (equippedGun) {
        co_await Seconds{SecondsPerPull(*equippedGun->gunStats) + GetValueBetween(aiData.shootDelay)};
        // Checked after the wait, as the character may have gone down or a friend stepped into the
        // line meanwhile. A shot held back still leads on to the next step.
        if (!IsIncapacitated() && !IsFriendInLineOfFire())
            UseEquippedGun();
    } else {
        // Without a pause, a step that calls Shoot again would come straight back here with no
        // time passing.
        co_await unarmedPause;
    }
    // This stays the last statement, because the step may start another routine, and that stops
    // this one.
    onFinished(*this);
}

void AIHuman::ThrowExplosive(Step onFinished) {
    RunEngageRoutine(ThrowRoutine(std::move(onFinished)));
}

Routine AIHuman::ThrowRoutine(Step onFinished) {
    co_await Seconds{GetValueBetween(aiData.throwGrenadeDelay)};
    if (!IsIncapacitated())
        UseExplosive();
    co_await throwRecovery;
    onFinished(*this);
}

void AIHuman::Reload(Step onFinished) {
    RunEngageRoutine(ReloadRoutine(std::move(onFinished)));
}

Routine AIHuman::ReloadRoutine(Step onFinished) {
    co_await Seconds{GetValueBetween(aiData.reloadDelay)};
    // When no reload begins, the next step follows right after the hesitation.
    if (ReloadEquippedGun())
        co_await reloadTime;
    onFinished(*this);
}

void AIHuman::SwitchGun(Step onFinished) {
    RunEngageRoutine(SwitchGunRoutine(std::move(onFinished)));
}

Routine AIHuman::SwitchGunRoutine(Step onFinished) {
    co_await Seconds{GetValueBetween(aiData.switchGunDelay)};
    // The switch may itself wait for free hands in its own routine. The time below is fixed and
    // does not follow that wait.
    SwitchToGunWithAmmo();
    co_await switchTime;
    onFinished(*this);
}

void AIHuman::Heal(Step onFinished) {
    // The consumable is used before any wait, so stopping the routine afterwards loses only the
    // next step.
    UseConsumable();
    if (onFinished)
        RunEngageRoutine(HealRoutine(std::move(onFinished)));
}

Routine AIHuman::HealRoutine(Step onFinished) {
    co_await healTime;
    onFinished(*this);
}

} // namespace ironhold
