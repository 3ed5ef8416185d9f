#include "ai/actions/RaiderActions.h"

#include "ai/AIHuman.h"
#include "ai/planner/Conditions.h"
#include "core/util/NavMeshUtils.h"
#include "engine/base/Random.h"
#include "engine/navigation/NavMesh.h"

#include <optional>

namespace ironhold {
namespace {

using namespace Conditions;
using NavMeshUtils::GetNavMeshRandomPointSphere;

/// How often a state draws a random point in search of one that suits it.
constexpr int pointAttempts = 6;

constexpr float shortestPatrol = 2;

constexpr float surveyTime = 3.4f;
constexpr float surveyRotationSpeed = 2;
constexpr Seconds lookTime{1.6f};

constexpr float lootTime = 20;
/// Standing this long as near as it can get without having begun, it gives a container up.
constexpr float lootPatience = 1;
constexpr float searchDistance = 4;

constexpr float engageDistance = 12;
constexpr float engagedRadius = 4;
/// Time to turn round, or for whatever is in between to pass. Without it a raider at a corner or at the edge of its
/// sight would swing between fighting and searching, and never get a shot off.
constexpr float sightGrace = 1;
constexpr float shootRatherThanThrowChance = 0.9f;

constexpr float gunSearchTime = 6;
constexpr float searchRadius = 26;
constexpr Seconds gunPickupTime{0.6f};
constexpr Seconds gunDrawTime{1};

constexpr float fleeDistance = 18;
constexpr float evadeDistance = 4;
constexpr float fleeRadius = 2;

Routine LookAround(Ref<AIHuman> raider) {
    raider->targetRotation = LookRotation(-raider->GetObject().Right());
    co_await lookTime;
    raider->targetRotation = LookRotation(-raider->GetObject().Forward());
}

Routine DrawNewGun(Ref<AIHuman> raider, Ref<AIPlanner> planner) {
    co_await gunPickupTime;
    if (!raider->IsIncapacitated())
        raider->SwitchToGunWithAmmo();
    co_await gunDrawTime;
    if (planner && !raider->IsIncapacitated())
        planner->SetNewAction(AIKeys::Search);
}

/// In a corner most points fall outside the mesh, and come back as the corner itself.
Vec3 DrawPatrolPoint(Vec3 from) {
    Vec3 point = from;
    for (int attempt = 0; attempt < pointAttempts && glm::distance(point, from) < shortestPatrol; ++attempt)
        point = GetNavMeshRandomPointSphere(from, Patrol::patrolDistance);
    return point;
}

/// Straight back from a target that the raider faces and is faced by. There must be a target.
Vec3 DodgeOffset(const AIHuman& raider) {
    return raider.target->GetObject().Forward() - raider.GetObject().Forward();
}

/// The way to flee, as far as `distance`. There must be a target.
Vec3 FleeOffset(const AIHuman& raider, float distance) {
    const Vec3 away = Normalized(raider.Position() - raider.target->Position());
    const Vec3 offset = DodgeOffset(raider) * distance;
    // Once it has turned its back on a pursuer the offset comes to nothing, and it would mill about under fire.
    return glm::dot(offset, away) > evadeDistance ? offset : away * distance;
}

/// A point of the mesh about `offset` from the raider, the farther from its target, who must exist, the better. Against
/// a wall or in a corner of the map the way straight on leads nowhere, so it tries ways ever further round: along the
/// wall, and at last back past the target's side.
Vec3 RefugePoint(const AIHuman& raider, Vec3 offset) {
    const Vec3 from = raider.Position();
    const Vec3 threat = raider.target->Position();
    const float hand = Random::Value() < 0.5f ? 1 : -1;
    Vec3 best = from;
    float bestDistance = 0;
    for (const float turn : {0.0f, 45.0f, -45.0f, 90.0f, -90.0f, 135.0f, -135.0f}) {
        const Vec3 aim = from + AngleAxis(turn * hand, Axis::up) * offset;
        const auto point = NavMesh::Sample(Flat(aim + Random::InsideUnitSphere() * fleeRadius), fleeRadius);
        if (!point || glm::distance(*point, from) < glm::length(offset) / 2 || !NavMesh::IsReachable(from, *point))
            continue;
        const float distance = glm::distance(*point, threat);
        if (distance > glm::distance(from, threat))
            return *point;
        if (distance > bestDistance) {
            best = *point;
            bestDistance = distance;
        }
    }
    return best;
}

bool IsIdleAtDestination(AIHuman& raider) {
    return raider.AtDestination() && !raider.isLooting;
}

bool IsTargetInStealth(AIHuman& raider) {
    return raider.target && raider.target->stealthActive;
}

} // namespace

void PeacefulAction::OnEvent(AIEvent event, AIPlanner& planner, AIHuman& raider) {
    if (event == AIEvent::DamageTaken && raider.target)
        planner.SetNewAction(AIKeys::Engage);
}

// Patrol

void Patrol::GetConditionMap(ConditionMap& conditions) const {
    conditions = {{AIKeys::Survey, ReachedDestination}, {AIKeys::Engage, TargetClose}, {AIKeys::Search, TargetNearby}};
}

void Patrol::OnEnter(AIHuman& raider) {
    raider.SetDestination(DrawPatrolPoint(raider.Position()));
    raider.EquipActiveGun();
    raider.target = nullptr;
}

// Survey

void Survey::GetConditionMap(ConditionMap& conditions) const {
    conditions = {
        {AIKeys::Patrol, TimePassed(surveyTime)}, {AIKeys::Engage, TargetVisible}, {AIKeys::Loot, LootNearby()}};
}

void Survey::OnEnter(AIHuman& raider) {
    raider.TakeOverTurning();
    raider.SetRotationSpeed(surveyRotationSpeed);
    looking = raider.StartRoutine(LookAround(raider));
}

void Survey::OnExit(AIHuman& raider, std::string_view) {
    looking.Stop();
    raider.TurnWithAgent();
    raider.ResetRotationSpeed();
}

// GetLoot

void GetLoot::GetConditionMap(ConditionMap& conditions) const {
    conditions = {{AIKeys::Patrol, TimePassed(lootTime)}, {AIKeys::Patrol, Lasting(IsIdleAtDestination, lootPatience)}};
}

void GetLoot::OnEnter(AIHuman& raider) {
    raider.MoveToNearbyLoot();
}

void GetLoot::OnExit(AIHuman& raider, std::string_view) {
    raider.TurnWithAgent();
}

void GetLoot::OnEvent(AIEvent event, AIPlanner& planner, AIHuman& raider) {
    if (event == AIEvent::LootFinished)
        planner.SetNewAction(AIKeys::Patrol);
    else
        PeacefulAction::OnEvent(event, planner, raider);
}

// Searching

void Searching::GetConditionMap(ConditionMap& conditions) const {
    conditions = {{AIKeys::Patrol, NoTarget}, {AIKeys::Survey, ReachedDestination}, {AIKeys::Engage, TargetVisible}};
}

void Searching::OnEnter(AIHuman& raider) {
    if (raider.target)
        raider.SetDestination(GetNavMeshRandomPointSphere(raider.target->Position(), searchDistance));
}

// Engage

void Engage::GetConditionMap(ConditionMap& conditions) const {
    conditions = {{AIKeys::Patrol, NoTarget},          {AIKeys::Patrol, TargetDead},
                  {AIKeys::Search, IsTargetInStealth}, {AIKeys::Search, Lasting(TargetNotVisible, sightGrace)},
                  {AIKeys::Execute, TargetDowned},     {AIKeys::Flee, LowHealth}};
}

void Engage::OnEnter(AIHuman& raider) {
    raider.TakeOverTurning();
    UpdateRaiderDestination(raider);
    raider.RotateTowardsTarget();
    raider.EquipActiveGun();
    HandleEngageStep(raider);
}

void Engage::OnExit(AIHuman& raider, std::string_view) {
    raider.TurnWithAgent();
    raider.EngageFinished();
}

void Engage::OnUpdate(AIHuman& raider) {
    raider.RotateTowardsTarget();
    if (TargetClose(raider))
        UpdateRaiderDestination(raider);
}

void Engage::OnEvent(AIEvent event, AIPlanner& planner, AIHuman& raider) {
    if (event == AIEvent::AmmoEmpty && !Rearm(raider))
        planner.SetNewAction(AIKeys::FindNewGun);
    else if (event == AIEvent::DamageTaken)
        UpdateRaiderDestination(raider);
}

void Engage::HandleEngageStep(AIHuman& raider) {
    if (raider.AtDestination() && raider.IsFriendInLineOfFire())
        UpdateRaiderDestination(raider);
    if (raider.HasExplosive() && Random::Value() > shootRatherThanThrowChance)
        raider.ThrowExplosive({this, &Engage::HandleEngageStep});
    else
        raider.Shoot({this, &Engage::HandleEngageStep});
}

void Engage::UpdateRaiderDestination(AIHuman& raider) {
    if (!raider.target)
        return;
    const Vec3 from = raider.target->Position();
    const Vec3 standOff = from + Normalized(raider.Position() - from) * engageDistance;
    // Of the points that it can walk to, one with a clear line to the target is best; any of them beats standing
    // still, which at point-blank range only makes it an easy target. Seeing the target is for the conditions to judge
    // once it is there: a point beyond its sight only brings it to search nearer.
    std::optional<Vec3> reachable;
    for (int attempt = 0; attempt < pointAttempts; ++attempt) {
        const Vec3 point = GetNavMeshRandomPointSphere(standOff, engagedRadius);
        if (!NavMesh::IsReachable(raider.Position(), point))
            continue;
        if (raider.HasLineToTargetFrom(point))
            return raider.SetDestination(point);
        reachable = reachable.value_or(point);
    }
    raider.SetDestination(reachable.value_or(standOff));
}

bool Engage::Rearm(AIHuman& raider) {
    if (raider.HasMagForEquippedGun())
        raider.Reload({this, &Engage::HandleEngageStep});
    else if (raider.HasAmmoForOtherGun())
        raider.SwitchGun({this, &Engage::HandleEngageStep});
    else
        return false;
    return true;
}

// Execute

void Execute::GetConditionMap(ConditionMap& conditions) const {
    conditions = {{AIKeys::Patrol, NoTarget}, {AIKeys::Survey, TargetNotDowned}};
}

void Execute::OnEnter(AIHuman& raider) {
    raider.TakeOverTurning();
    raider.RenewContacts();
    OnUpdate(raider);
}

void Execute::OnExit(AIHuman& raider, std::string_view newState) {
    raider.TurnWithAgent();
    if (newState == AIKeys::Survey)
        raider.target = nullptr;
}

void Execute::OnUpdate(AIHuman& raider) {
    raider.RotateTowardsTarget();
    if (raider.target)
        raider.SetDestination(raider.target->Position());
}

// FindNewGun

void FindNewGun::GetConditionMap(ConditionMap& conditions) const {
    conditions = {
        {AIKeys::Flee, LowHealth}, {AIKeys::Engage, HasAmmo}, {AIKeys::FindNewGun, TimePassed(gunSearchTime)}};
}

void FindNewGun::OnEnter(AIHuman& raider) {
    const Object* gun = raider.FindClosestGun();
    walkingToGun = gun != nullptr;
    if (gun)
        raider.SetDestination(gun->Position());
    else
        raider.ReloadFromPocket();
}

void FindNewGun::OnUpdate(AIHuman& raider) {
    // The first touch comes before the gun is near enough to pick up, and a gun may lie where nobody can reach it.
    if (!walkingToGun || !raider.AtDestination())
        return;
    walkingToGun = false;
    if (!raider.PickupNearbyItem())
        raider.ReloadFromPocket();
}

void FindNewGun::OnEvent(AIEvent event, AIPlanner& planner, AIHuman& raider) {
    if (event == AIEvent::GunPickedUp) {
        walkingToGun = false;
        raider.StartRoutine(DrawNewGun(raider, planner));
    } else if (event == AIEvent::ItemNearby && raider.PickupNearbyItem()) {
        walkingToGun = false;
        raider.SetDestination(GetNavMeshRandomPointSphere(raider.Position(), searchRadius));
    } else if (event == AIEvent::ItemNearby) {
        planner.SetNewAction(AIKeys::FindNewGun);
    }
}

// Flee

void Flee::GetConditionMap(ConditionMap& conditions) const {
    conditions = {{AIKeys::Patrol, NoTarget},
                  {AIKeys::Flee, ReachedDestination},
                  {AIKeys::Engage, Healed},
                  {AIKeys::Patrol, TargetNotNearby}};
}

void Flee::OnEnter(AIHuman& raider) {
    if (!raider.target)
        return;
    const bool canHeal = raider.HasConsumable();
    raider.SetDestination(
        RefugePoint(raider, canHeal ? DodgeOffset(raider) * evadeDistance : FleeOffset(raider, fleeDistance)));
    if (canHeal)
        raider.Heal();
    else
        raider.HolsterGun();
}

} // namespace ironhold
