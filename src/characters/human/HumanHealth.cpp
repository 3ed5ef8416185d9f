// Damage, falling, execution, death and revival. The owner's copy decides; the server's flags tell everyone.

#include "characters/human/Human.h"

#include "characters/body/Blood.h"
#include "characters/body/ExecutionWords.h"
#include "characters/body/HumanAnimations.h"
#include "characters/human/KnownItems.h"
#include "characters/items/Armor.h"
#include "characters/weapons/GunHits.h"
#include "core/startup/GameManager.h"
#include "core/util/LayerMasks.h"
#include "core/util/NavMeshUtils.h"
#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/net/NetworkManager.h"
#include "engine/physics/CharacterCollider.h"
#include "engine/scene/Assets.h"
#include "items/inventory/GunKind.h"
#include "items/inventory/InventoryManager.h"
#include "raid/loot/Loot.h"

namespace ironhold {
namespace {

namespace Params = HumanAnimations::Params;

/// Far beyond any weapon's. More than this, as less than nothing, is a forgery.
constexpr int maxDamage = 100'000;
constexpr float shrugOffChance = 0.69f;
constexpr Seconds bleedOutTime{12};
constexpr Seconds executionWaitTime{0.6f};
constexpr Seconds knockDownInvincibility{2};
constexpr float backpackDelay = 1;
constexpr float backpackScatter = 1;

/// `roll` is uniform in [0, 1].
bool Passes(float chance, float roll) {
    constexpr float margin = 0.01f;
    return chance > roll + margin;
}

bool IsPossible(int damage) {
    return damage >= 0 && damage <= maxDamage;
}

void LogInvalidDamageType() {
    Log::Error("Not a valid damage type to set animation");
}

/// The server's own copies report blasts and the hits of those that it drives, and are trusted with them.
bool FromServerItself() {
    return NetworkServer::CurrentSender() == NetworkServer::LocalConnection();
}

/// A claim that a client has no standing to make. It costs the sender as much as a refused item does.
void Refuse(std::string_view command, std::string_view reason) {
    Log::Warning("Refused {} {}", command, reason);
    NetworkServer::ChargeSender();
}

} // namespace

// Damage

void Human::OnCmdTakeDamage(int damage, Vec3 hitPos, DamageType damageType, Ref<NetworkIdentity> attacker) {
    if (!IsPossible(damage))
        return;
    // A client reports only the hits of the character that it drives, and no harder than that one's guns can hit.
    if (!FromServerItself()) {
        const Human* shooter = attacker ? attacker->GetObject().Get<Human>() : nullptr;
        if (!shooter || attacker->OwnerConnection() != NetworkServer::CurrentSender())
            return Refuse("CmdTakeDamage", "for somebody else's hit");
        damage = std::min(damage, shooter->LargestHit());
    }
    TargetTakeDamage(damage, hitPos, damageType, attacker);
    RpcTakeDamage(damage, hitPos, damageType);
}

void Human::OnTargetTakeDamage(int damage, Vec3 hitPos, DamageType damageType, Ref<NetworkIdentity> attacker) {
    TakeDamage(true, damage, hitPos, damageType, attacker ? attacker->GetObject().Get<Human>() : nullptr);
}

void Human::OnRpcTakeDamage(int damage, Vec3 hitPos, DamageType damageType) {
    TakeDamage(false, damage, hitPos, damageType, nullptr);
}

void Human::TakeDamage(bool owner, int damage, Vec3 hitPos, DamageType damageType, Human* attacker) {
    if (!IsPossible(damage) || isInvincible || IsIncapacitated() || condition != Condition::Standing)
        return;
    const int adjusted = GetAdjustedDamage(damage);
    stats.TakeDamage(adjusted);
    blood->Splatter(hitPos, Blood::bloodCountFront, Blood::bloodCountBack);
    if (!owner)
        return;

    CancelLooting();
    const float roll = Random::Value();
    if (stats.health >= 1)
        HandleDamage(adjusted, damageType, attacker);
    else if (Passes(downChance, roll))
        HandleDowned(damageType);
    else
        HandleDeath(true);
}

int Human::GetAdjustedDamage(int damage) const {
    if (equippedArmor) {
        damage = RoundToInt(equippedArmor->armorStats->damageAbsorption * static_cast<float>(damage));
        PlayOneShot(hitWithArmorAudio);
    }
    PlayOneShot(hitAudio);
    return damage;
}

void Human::HandleDamage(int damage, DamageType damageType, Human* attacker) {
    if (Random::Value() > shrugOffChance)
        SetAnimationForDamageType(damageType);
    Controller().OnDamageTaken(damage, attacker);
}

void Human::SetAnimationForDamageType(DamageType damageType) {
    if (damageType == DamageType::Explosion) {
        SetAnimationTrigger(Params::IsHitExplosion);
        PlayOneShot(fallAudio);
        StartRoutine(KnockDownCooldown());
    } else if (damageType == DamageType::Bullet) {
        SetAnimationTrigger(Params::IsHitBullet);
    } else {
        LogInvalidDamageType();
    }
}

Routine Human::KnockDownCooldown() {
    CmdSetInvincibility(true);
    co_await knockDownInvincibility;
    CmdSetInvincibility(false);
}

void Human::OnCmdSetInvincibility(bool newIsInvincible) {
    isInvincible = newIsInvincible;
}

void Human::HealDamage(int healAmount) {
    stats.HealDamage(healAmount);
    Controller().OnDamageHealed(healAmount);
}

void Human::OnCmdGaveDamage(int damage) {
    if (!IsPossible(damage))
        return;
    // Credit is the XP of a raid: a client claims it only for its own character, and only for what a hit can do.
    if (!FromServerItself()) {
        if (Identity()->OwnerConnection() != NetworkServer::CurrentSender())
            return Refuse("CmdGaveDamage", "for somebody else's character");
        damage = std::min(damage, LargestHit());
    }
    TargetGaveDamage(damage);
}

void Human::OnTargetGaveDamage(int damage) {
    if (IsPossible(damage))
        GaveDamage(damage);
}

void Human::GaveDamage(int damage) {
    Controller().OnDamageGiven(damage);
}

int Human::LargestHit() const {
    int largest = 0;
    for (const Holsters holster : gunHolsters)
        if (const GunKind* kind = InventoryManager::Instance()->FindKind<GunData>(GetGunData(holster).prefabName))
            largest = std::max(largest, GunHits::Largest(kind->GetStats()));
    return largest;
}

// Falling

void Human::HandleDowned(DamageType damageType) {
    SetConsumableLayerWeight(0);
    if (!IsKnown(damageType))
        return LogInvalidDamageType();
    condition = Condition::Down;
    SetAnimationTrigger(damageType == DamageType::Explosion ? Params::OnDownedExplosion : Params::OnDowned);
    PlayOneShot(fallAudio);
    CmdDowned(true);
    executableRoutine = StartRoutine(BleedOut());
}

Routine Human::BleedOut() {
    co_await bleedOutTime;
    CmdExecuted(false);
}

void Human::OnCmdDowned(bool downed) {
    isDowned = downed;
    if (downed)
        DropEqippedGun();
}

void Human::SetIsDowned(bool, bool newIsDowned) {
    if (!newIsDowned)
        return;
    wasExecuted = false;
    GetObject().SetLayer(LayerMasks::executableLayer);
    executionWords->Emit();
    lockOnTargetCollider->SetEnabled(false);
    Controller().OnIncapacitated();
}

void Human::DropEqippedGun() {
    if (NetworkServer::Require("Human::DropEqippedGun") && Passes(gunDropChance, Random::Value()))
        DropGunForHolster(equippedHolster, false);
}

void Human::SetConsumableLayerWeight(float weight) {
    animator->SetLayerWeight(HumanAnimations::Layers::Consumables, weight);
}

// Execution

bool Human::ExecuteDownedTarget(Human* executionTarget, Callback<> onExecution, Callback<> onExecutionDone) {
    if (!executionTarget)
        return false;
    RotateTowardsPosition(executionTarget->GetExecutionPosition().Position());
    animator->applyRootMotion = false;
    SetAnimationTrigger(Params::OnExecute);
    StartRoutine(RunExecution(executionTarget, std::move(onExecution), std::move(onExecutionDone)));
    return true;
}

Routine Human::RunExecution(Ref<Human> executionTarget, Callback<> onExecution, Callback<> onExecutionDone) {
    co_await executionWaitTime;
    // There is no reward for a blow that came too late, or from someone who has fallen meanwhile.
    if (executionTarget && executionTarget->IsExecutable() && condition == Condition::Standing) {
        PlayOneShot(executeAudio);
        executionTarget->Execute();
        animator->applyRootMotion = true;
        HealDamage(executionHealthReward);
        onExecution();
    }
    co_await executionWaitTime;
    animator->applyRootMotion = false;
    onExecutionDone();
}

void Human::OnCmdExecuted(bool bleed) {
    if (!IsExecutable())
        return;
    TargetExecuted(bleed);
    RpcExecuted(bleed);
}

void Human::OnTargetExecuted(bool bleed) {
    Executed(true, bleed);
}

void Human::OnRpcExecuted(bool bleed) {
    Executed(false, bleed);
}

void Human::Executed(bool owner, bool bleed) {
    const bool stillDown = owner ? condition == Condition::Down : IsExecutable();
    if (!stillDown || std::exchange(wasExecuted, true))
        return;
    if (!bleed)
        onExecutableTimeout.CallOnce();
    executableRoutine.Stop();
    if (bleed)
        blood->SplatterExecution(GetExecutionPosition());
    if (owner) {
        SetAnimationTrigger(Params::OnExecuted);
        CmdDowned(false);
        HandleDeath(false);
    }
}

// Death

void Human::HandleDeath(bool animate) {
    if (isDead || std::exchange(condition, Condition::Dead) == Condition::Dead)
        return;
    animator->SetBool(Params::IsDead, true);
    if (animate) {
        SetConsumableLayerWeight(0);
        SetAnimationTrigger(Params::OnDeath);
    }
    leftBehind = TakeLootForBackpack();
    CmdDeath(leftBehind);
}

LootValues Human::TakeLootForBackpack() {
    // Offline there is nobody to find what a player leaves.
    if (isPlayer && !GameManager::IsOnline())
        return {};
    // The stack is handed over, not copied, so that a fall in a fight makes no list. Without it the loot is worth a
    // backpack only for the resources, which stay unless it is.
    LootValues loot{weaponResources, colonyResources, magazines.TakeLargestStack(), consumables.Items(),
                    explosives.Items()};
    if (!loot.IsValid())
        return {};
    weaponResources = colonyResources = 0;
    return loot;
}

void Human::OnCmdDeath(LootValues lootValues) {
    if (isDead)
        return;
    DropEqippedGun();
    const Vec3 spawnPoint = NavMeshUtils::GetNavMeshRandomPointSphere(Position(), backpackScatter);
    isDead = true;

    KnownItems::Mend(lootValues);
    if (!FromServerItself()) {
        lootValues.weaponResources = std::min(lootValues.weaponResources, takenWeaponResources);
        lootValues.colonyResources = std::min(lootValues.colonyResources, takenColonyResources);
    }
    takenWeaponResources = std::max(takenWeaponResources - lootValues.weaponResources, 0);
    takenColonyResources = std::max(takenColonyResources - lootValues.colonyResources, 0);
    if (!lootValues.IsValid())
        return;
    if (HasConsumable() && GetNextConsumable() == lootValues.consumable)
        consumables.RemoveAt(0);
    if (HasExplosive() && GetNextExplosive() == lootValues.explosive)
        explosives.RemoveAt(0);
    LeaveBackpack(std::move(lootValues), spawnPoint);
}

void Human::LeaveBackpack(LootValues lootValues, Vec3 position) {
    NetworkServer::ChargeSender();
    // The network manager sees to it, since the character may leave the match before the backpack appears.
    NetworkManager* manager = NetworkManager::Current();
    const Placement placement{.position = position, .partition = GetObject().GetPartition()};
    auto fill = [self = Ref<Human>{this}, lootValues = std::move(lootValues)](Object* backpack) {
        if (!backpack) {
            Log::Error("Error creating backpack");
            return;
        }
        backpack->Get<Loot>()->SetLootValues(lootValues);
        if (self)
            self->NetworkSpawn(*backpack);
        else
            NetworkSpawnOrphan(*backpack);
    };
    // The loot moves on from call to call: a copy of its magazines would be a new list at every fall.
    manager->CallLater(backpackDelay, [manager, placement, fill = std::move(fill)]() mutable {
        Assets::Create(ItemKeys::Networked("Backpack"), placement, {manager, std::move(fill)});
    });
}

void Human::SetIsDead(bool, bool newIsDead) {
    if (!newIsDead)
        return;
    executionWords->Cancel();
    SetCollisionActive(false);
    // A body must not hide the living from the aim assist.
    lockOnTargetCollider->SetEnabled(false);
    GetObject().SetLayer(LayerMasks::defaultLayer);
    Controller().OnDeath();
}

void Human::SetCollisionActive(bool isActive) {
    characterController->SetEnabled(isActive);
}

// Revival

void Human::HandleRevive(int reviveHealth) {
    condition = Condition::Standing;
    leftBehind = {};
    executableRoutine.Stop();
    SetConsumableLayerWeight(1);
    animator->SetBool(Params::IsDead, false);
    SetAnimationTrigger(Params::OnRevived);
    // However hard the last hit was, nobody stands up without health.
    stats.HealDamage(reviveHealth);
    stats.health = std::max(stats.health, 1);
    CmdRevived();
}

void Human::OnCmdRevived() {
    isDowned = false;
    isDead = false;
    isRevived = true;
}

void Human::SetIsRevived(bool, bool newIsRevived) {
    // A first state can tell of a revive that the character has died after.
    if (!newIsRevived || IsIncapacitated())
        return;
    executionWords->Cancel();
    SetCollisionActive(true);
    if (companion)
        TellCompanionOfRevival();
    GetObject().SetLayer(IsLocalPlayer() ? LayerMasks::playerLayer : LayerMasks::humansLayer);
    lockOnTargetCollider->SetEnabled(true);
    if (IsOwned())
        StartRoutine(KnockDownCooldown());
    Controller().OnRevived();
}

} // namespace ironhold
