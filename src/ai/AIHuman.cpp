/*
 * Turns a human into a character that walks, fights and loots by itself. Once a destination is
 * set, OnLateFrame turns the agent's wish into movement input, and OnAnimatorMove puts the
 * character where the agent is and feeds the animation's motion back as the agent's velocity.
 * Contacts, damage, pickups and finished looting reach the planner through Tell, which drops them
 * when there is no planner. BuildAIHuman has to run first, because the steering methods use the
 * agent without checking for it.
 */
#include "ai/AIHuman.h"

#include "ai/planner/Planners.h"
#include "characters/weapons/Gun.h"
#include "core/util/LayerMasks.h"
#include "engine/animation/Animator.h"
#include "engine/base/Content.h"
#include "engine/base/Time.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "raid/loot/Loot.h"

namespace ironhold {
namespace {

/// The speed of the running animation, which is what really moves the character.
constexpr float agentSpeed = 4.6f;

} // namespace

void BuildAIHuman(AIHuman& character, std::string_view tuning) {
    // The library is shared between calls, but the tuning is copied out of it, so changing one
    // character's aiData leaves the others alone.
    static ContentLibrary<AIHumanData> library{"tuning/ai"};
    BuildHuman(character, tuning);
    character.aiData = *library.Get(tuning);
    NavAgent& agent = character.GetObject().Add<NavAgent>();
    agent.speed = agentSpeed;
    // OnAnimatorMove writes the position instead. With this left on, the agent would move the
    // character as well.
    agent.updatePosition = false;
    // Only the copy that gains authority walks by itself.
    agent.SetEnabled(false);
    character.agent = agent;
}

void AIHuman::OnFirstFrame() {
    ResetRotationSpeed();
}

void AIHuman::OnAuthorityStart() {
    SetHumanController(this);
    agent->SetEnabled(true);
    animator->onRootMotion = {this, &AIHuman::OnAnimatorMove};
}

void AIHuman::ArmWith(const Loadout& loadout) {
    const auto first =
        std::ranges::find_if(gunHolsters, [&](Holsters holster) { return loadout.GunAt(holster)->IsValid(); });
    // With no valid gun in the loadout, the right hip becomes the active holster.
    activeHolster = first == gunHolsters.end() ? Holsters::RightHip : *first;
    SetLoadout(loadout);
}

// Planner

void AIHuman::RemovePlanner() {
    if (planner)
        planner->OnDeath();
    agent->ResetPath();
}

void AIHuman::SetLeader(Human* newLeader) {
    leader = newLeader;
    aiLeader = dynamic_cast<AIHuman*>(newLeader);
}

void AIHuman::SwitchToRaiderPlanner() {
    // The leader goes first, so that by the time the new planner starts, damage is no longer
    // passed on to the old leader.
    SetLeader(nullptr);
    UsePlanner<RaiderPlanner>();
}

void AIHuman::Tell(AIEvent event) {
    if (planner)
        planner->OnEvent(event);
}

// Moving

void AIHuman::OnLateFrame() {
    Human::OnLateFrame();
    if (!IsServer() || IsIncapacitated())
        return;
    // Normalizing keeps only the direction, and movementSpeed then caps its length: 0.45 gives an
    // input of length 0.45, while 1 or more gives 1.
    const Vec3 direction =
        ClampLength(Normalized(GetObject().ToLocalDirection(agent->DesiredVelocity())), movementSpeed);
    SetMovement(direction.x, direction.z);
}

void AIHuman::OnAnimatorMove(Vec3 motion) {
    // The division below needs a frame that took some time.
    if (!agent->IsRunning() || Time::Delta() <= 0)
        return;
    GetObject().SetPosition(agent->NextPosition());
    // The animation sets the pace: a motion of 0.115 in a frame of 0.025 seconds makes a velocity
    // of 4.6.
    agent->SetVelocity(motion / Time::Delta());
}

void AIHuman::SetDestination(Vec3 destination) {
    agent->SetDestination(destination);
}

bool AIHuman::AtDestination() const {
    return agent->RemainingDistance() < agent->radius;
}

void AIHuman::TakeOverTurning() {
    agent->updateRotation = false;
}

void AIHuman::TurnWithAgent() {
    // A target rotation left over from aiming would compete with the agent's own turning.
    targetRotation.reset();
    agent->updateRotation = true;
}

void AIHuman::RotateTowardsTarget() {
    if (!target)
        return;
    // From a muzzle that reaches past the target, the way to it would point backward.
    constexpr float pointBlank = 2;
    if (glm::distance(Position(), target->Position()) < pointBlank)
        RotateTowardsPosition(target->Position());
    else
        targetRotation = LookRotation(GetShootingTargetDir(target->GetObject()));
}

void AIHuman::RotateTowardsLeader() {
    if (leader)
        targetRotation = leader->GetObject().Rotation();
}

// Contacts

void AIHuman::OnContactEnter(const Contact& contact) {
    if (!IsServer() || IsIncapacitated() || triggerCollider != &contact.own)
        return;
    Object& other = contact.otherObject;
    if (LayerMasks::IsLayerExecutable(other.Layer())) {
        if (Human* human = other.Get<Human>(); human && human->IsExecutable() && ValidTarget(human))
            StartExecuteForTarget(*human);
    } else if (LayerMasks::IsLayerItems(other.Layer())) {
        if (!contact.other.isTrigger && !other.Parent())
            Tell(AIEvent::ItemNearby);
    } else if (LayerMasks::IsLayerLoot(other.Layer()) && GetCurrentState() == AIKeys::Loot) {
        if (Loot* loot = other.Get<Loot>())
            StartLoot(*loot);
    }
}

void AIHuman::RenewContacts() {
    triggerCollider->SetEnabled(false);
    triggerCollider->SetEnabled(true);
}

void AIHuman::StartExecuteForTarget(Human& human) {
    // The flag holds until OnTargetExecutionFinished, so further contacts in the meantime start
    // nothing.
    if (executingTarget || !equippedGun)
        return;
    executingTarget = true;
    ExecuteDownedTarget(&human, {}, {this, &AIHuman::OnTargetExecutionFinished});
}

void AIHuman::OnTargetExecutionFinished() {
    executingTarget = false;
    // Someone who only passed by goes on facing the way that they walk.
    if (agent->updateRotation)
        targetRotation.reset();
}

void AIHuman::StartLoot(Loot& loot) {
    if (isLooting)
        return;
    // An empty container ends the same way as a looted one, so the planner still hears
    // LootFinished and does not wait for it.
    if (!loot.HasLoot(*this))
        return OnLootEnd();
    agent->ResetPath();
    TakeOverTurning();
    StartLooting(loot, {this, &AIHuman::OnLootEnd});
}

void AIHuman::OnLootEnd() {
    // A fight may have begun while it stood up, and has then taken the turning over.
    if (GetCurrentState() == AIKeys::Loot)
        TurnWithAgent();
    // Told last, because the planner may change its state on this event, and the check above needs
    // the state from before.
    Tell(AIEvent::LootFinished);
}

// Notifications

void AIHuman::OnGunPickedUp(Holsters, Gun& gun, bool) {
    // Only an empty magazine is filled; one with a few rounds left keeps its count. This comes
    // before the event, so the planner finds a gun that can shoot.
    if (!gun.magazine->HasAmmo())
        gun.magazine->ammoCount = gun.magazine->capacity;
    Tell(AIEvent::GunPickedUp);
}

void AIHuman::OnEquippedGunMagUpdated(const Magazine& magazine) {
    if (!magazine.HasAmmo())
        Tell(AIEvent::AmmoEmpty);
}

void AIHuman::OnDamageTaken(int, Human* attacker) {
    // A follower's hit goes to its leader, whose own planner is told and may take the attacker as
    // its target.
    if (leader)
        leader->OnCompanionDamaged(attacker);
    else
        DamageTakenEvent(attacker);
}

void AIHuman::OnCompanionDamaged(Human* attacker) {
    if (!IsServer() || GetCurrentState() == AIKeys::Engage)
        return;
    // As after a hit of its own, or it would fight crouched over the container.
    CancelLooting();
    DamageTakenEvent(attacker);
}

void AIHuman::DamageTakenEvent(Human* attacker) {
    // A missing attacker, or one from its own group, leaves the target as it was, but the planner
    // hears of the damage all the same.
    if (ValidTarget(attacker))
        target = attacker;
    Tell(AIEvent::DamageTaken);
}

void AIHuman::OnIncapacitated() {
    Tell(AIEvent::Downed);
}

void AIHuman::OnDeath() {
    RemovePlanner();
    agent->SetEnabled(false);
    target = nullptr;
    targetRotation.reset();
    // This has to come before Despawn starts, or it would stop that too and the body would stay.
    StopAllRoutines();
    StartRoutine(Despawn());
}

} // namespace ironhold
