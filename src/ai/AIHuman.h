#pragma once

#include "ai/AIHumanData.h"
#include "ai/planner/AIPlanner.h"
#include "characters/human/Human.h"

namespace ironhold {

class NavAgent;

enum class AICompanionPosition { Left, Right };

/// A computer-controlled character. On the server a planner decides, a navigation agent finds the way, and the
/// animation does the walking; clients only see the result. A subclass adds a loadout and a planner when it gains
/// authority, and only then is the character its own controller, so the notifications below come on the server alone.
class AIHuman : public Human, public IHumanController {
public:
    /// What comes after a combat routine.
    using Step = Callback<AIHuman&>;

    Ref<NavAgent> agent;
    AIHumanData aiData;
    Ref<AIPlanner> planner;
    Ref<Human> leader;
    /// Spreads a wave's scans for targets over time.
    int spawnIndex = 0;
    /// The side of its leader that it keeps to.
    AICompanionPosition aiPosition = AICompanionPosition::Right;

    void OnFirstFrame() override;
    void OnAuthorityStart() override;
    void OnLateFrame() override;
    void OnContactEnter(const Contact& contact) override;

    // Planner and leader

    /// Replaces the planner by a new `Planner` in its first state.
    template <class Planner>
    void UsePlanner() {
        RemovePlanner();
        planner = GetObject().Add<Planner>();
        planner->Init(*this);
    }
    /// The character stops where it is.
    void RemovePlanner();
    void SwitchToRaiderPlanner();
    /// Empty without a planner.
    std::string_view GetCurrentState() const { return planner ? planner->CurrentActionKey() : ""; }

    void SetLeader(Human* newLeader);
    Human* GetLeader() const { return leader.Get(); }
    /// The leader when it is computer-controlled too, which its companion's planner asks after on every step.
    AIHuman* GetAILeader() const { return aiLeader.Get(); }
    virtual void OnLeaderDeath() {}
    virtual void OnLeaderRevived() {}
    void OnCompanionDamaged(Human* attacker) override;

    /// Applies a loadout, making its first gun the active one.
    void ArmWith(const Loadout& loadout);

    // Moving

    void SetDestination(Vec3 destination);
    bool AtDestination() const;
    /// The agent stops turning the character, which is then turned by `targetRotation`.
    void TakeOverTurning();
    void TurnWithAgent();
    void SetRotationSpeed(float speed) { rotationSpeed = speed; }
    void ResetRotationSpeed() { rotationSpeed = aiData.defaultRotationSpeed; }
    void SetMovementSpeed(float speed) { movementSpeed = speed; }
    void RotateTowardsTarget();
    void RotateTowardsLeader();

    // Perception, in AIHumanPerception.cpp

    /// From now on it looks for a target whenever it has none.
    void StartCheckForTargets() { StartRoutine(CheckForTargets()); }
    /// Anyone but itself, its leader and its companion.
    bool ValidTarget(const Human* human) const;
    bool CanSeeTarget() const;
    bool PositionInVision(const Object& object, bool isHuman) const;
    /// Whether nothing stands between `position` and its target, however far apart they are.
    bool HasLineToTargetFrom(Vec3 position) const;
    /// Its leader or its companion stands between it and its target.
    bool IsFriendInLineOfFire() const;

    /// Picks it up at once when it is within reach.
    Object* FindClosestGun();
    bool PickupNearbyItem();
    Collider* GetNearbyLootCollider() const;
    bool IsLootNearby() const { return GetNearbyLootCollider() != nullptr; }
    /// With no container nearby, looting is finished at once.
    void MoveToNearbyLoot();

    // Combat, in AIHumanCombat.cpp

    // These three wait for the hands to be free.
    void EquipActiveGun();
    void HolsterGun();
    void SwitchToGunWithAmmo();
    bool HasAmmoForOtherGun() const { return holsteredGuns.GunHasAmmo(); }
    /// Finds one more full magazine for the gun in hand, and loads it.
    void ReloadFromPocket();

    // One of these runs at a time, until it calls `onFinished` or `EngageFinished` stops it.
    void Shoot(Step onFinished);
    void ThrowExplosive(Step onFinished);
    void Reload(Step onFinished);
    void SwitchGun(Step onFinished);
    /// Heals at once. Only with `onFinished` does it take time, and the place of the running routine.
    void Heal(Step onFinished = {});
    void EngageFinished() { engageRoutine.Stop(); }

    /// Ignored without a gun, and while another is under way.
    void StartExecuteForTarget(Human& human);
    void StartLoot(Loot& loot);
    /// Makes whatever is within reach already count as newly touched, for a state that waits for a touch.
    void RenewContacts();

    // As its own controller

    void OnGunPickedUp(Holsters holster, Gun& gun, bool isActiveGun) final;
    void OnEquippedGunMagUpdated(const Magazine& magazine) override;
    void OnDamageTaken(int damage, Human* attacker) override;
    void OnIncapacitated() override;
    void OnDeath() override;

private:
    void Tell(AIEvent event);
    void DamageTakenEvent(Human* attacker);
    void OnAnimatorMove(Vec3 motion);
    void OnTargetExecutionFinished();
    void OnLootEnd();
    Routine Despawn();

    Routine CheckForTargets();
    Human* FindVisibleTarget() const;
    bool IsInSightFrom(Vec3 position, const Object& object, bool isHuman) const;
    bool HasLineFrom(Vec3 position, const Object& object, bool isHuman) const;

    void RunEngageRoutine(Routine routine);
    void WhenHandsAreFree(std::function<void()> act);
    Routine AwaitFreeHands(std::function<void()> act);
    Routine ShootRoutine(Step onFinished);
    Routine ThrowRoutine(Step onFinished);
    Routine ReloadRoutine(Step onFinished);
    Routine SwitchGunRoutine(Step onFinished);
    Routine HealRoutine(Step onFinished);

    /// `leader` as an `AIHuman`, found once in `SetLeader`.
    Ref<AIHuman> aiLeader;
    RoutineHandle engageRoutine;
    RoutineHandle handsRoutine;
    bool executingTarget = false;
};

/// `BuildHuman`, an agent and the tuning. `tuning` names a file of content/tuning/humans and one of content/tuning/ai.
void BuildAIHuman(AIHuman& character, std::string_view tuning);

} // namespace ironhold
