#include "ai/actions/CompanionActions.h"

#include "ai/AIHuman.h"
#include "ai/planner/Conditions.h"
#include "characters/body/HumanAnimations.h"
#include "core/util/NavMeshUtils.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"

namespace ironhold {
namespace {

using namespace Conditions;
using NavMeshUtils::GetNavMeshRandomPointSphere;

constexpr float followDistance = 1.6f;
constexpr float followRadius = 0.4f;
constexpr float followCatchUpDistance = 1.8f;
/// A destination this far from the leader is given up.
constexpr float staleDestinationDistance = 8;
/// With further to go, a companion looks where it is going instead of where the leader looks.
constexpr float facePathDistance = 6;

constexpr float engageCatchUpDistance = 4.6f;
constexpr float lineOfFireAngle = 6;

constexpr float strollDistance = 16;
constexpr float strollSpeed = 0.45f;
constexpr float strollSpeedScale = 0.8f;

enum class Post { Behind = -1, Ahead = 1 };

/// The companion's place at its side of the leader, who must exist.
Vec3 PlaceOf(const AIHuman& companion, Post post) {
    const Object& leader = companion.leader->GetObject();
    const Vec3 side = companion.aiPosition == AICompanionPosition::Left ? -leader.Right() : leader.Right();
    return leader.Position() + (leader.Forward() * static_cast<float>(post) + side) * followDistance;
}

void FallIn(AIHuman& companion) {
    companion.SetDestination(GetNavMeshRandomPointSphere(PlaceOf(companion, Post::Behind), followRadius));
}

void SwapSides(AIHuman& companion) {
    using enum AICompanionPosition;
    companion.aiPosition = companion.aiPosition == Left ? Right : Left;
}

bool IsFacingLeader(const AIHuman& companion) {
    const Human* leader = companion.GetLeader();
    return leader &&
           Angle(leader->Position() - companion.Position(), companion.GetObject().Forward()) < lineOfFireAngle;
}

bool CanJoinIn(AIHuman& companion) {
    return LeaderEngaging(companion) && !OutOfAmmo(companion);
}

void Stroll(AIHuman& colonist) {
    colonist.SetDestination(GetNavMeshRandomPointSphere(colonist.Position(), strollDistance));
}

void SetPace(AIHuman& colonist, float speed, float speedScale) {
    colonist.SetMovementSpeed(speed);
    colonist.animator->SetFloat(HumanAnimations::Params::SpeedScale, speedScale);
}

} // namespace

// FollowLeader. Its first condition makes sure that there is a leader for each update.

void FollowLeader::GetConditionMap(ConditionMap& conditions) const {
    conditions = {{AIKeys::LeaderDead, LeaderDead}, {AIKeys::CompanionEngage, CanJoinIn}};
}

void FollowLeader::OnEnter(AIHuman& companion) {
    companion.TakeOverTurning();
    companion.SetMovementSpeed(1);
    if (!companion.leader)
        return;
    FallIn(companion);
}

void FollowLeader::OnExit(AIHuman& companion, std::string_view newState) {
    companion.TurnWithAgent();
    if (newState == AIKeys::CompanionEngage)
        companion.target = companion.leader->target;
}

void FollowLeader::OnUpdate(AIHuman& companion) {
    const Human& leader = *companion.leader;
    if (leader.equippedGun && !companion.equippedGun)
        companion.EquipActiveGun();
    else if (!leader.equippedGun)
        companion.HolsterGun();

    const Vec3 destination = companion.agent->Destination();
    if (companion.AtDestination() || glm::distance(destination, leader.Position()) > staleDestinationDistance) {
        // Its place may be inside a wall, and it would then dance about in front of that.
        const Vec3 place = NavMeshUtils::GetNavMeshPoint(PlaceOf(companion, Post::Behind));
        if (glm::distance(companion.Position(), place) > followCatchUpDistance)
            FallIn(companion);
    } else if (glm::distance(companion.Position(), destination) > facePathDistance) {
        companion.TurnWithAgent();
    } else {
        companion.TakeOverTurning();
        companion.RotateTowardsLeader();
    }
}

// CompanionEngage

void CompanionEngage::GetConditionMap(ConditionMap& conditions) const {
    conditions = {{AIKeys::LeaderDead, LeaderDead}, {AIKeys::FollowLeader, LeaderNotEngaging}};
}

void CompanionEngage::OnUpdate(AIHuman& companion) {
    // A leader can go from one enemy to the next without a pause.
    companion.target = companion.leader->target;
    Engage::OnUpdate(companion);
    const float distance = glm::distance(companion.Position(), companion.leader->Position());
    if (companion.AtDestination() && (distance > engageCatchUpDistance || distance < followDistance))
        UpdateRaiderDestination(companion);
}

void CompanionEngage::OnEvent(AIEvent event, AIPlanner& planner, AIHuman& companion) {
    if (event == AIEvent::AmmoEmpty && !Rearm(companion)) {
        planner.SetNewAction(AIKeys::FollowLeader);
    } else if (event == AIEvent::DamageTaken) {
        UpdateRaiderDestination(companion);
        if (LowHealth(companion))
            companion.Heal({this, &CompanionEngage::HandleEngageStep});
    }
}

void CompanionEngage::HandleEngageStep(AIHuman& companion) {
    // When it has no clear shot even from its place, as behind a leader who is up against a wall, it tries the other.
    if (companion.AtDestination() && companion.IsFriendInLineOfFire())
        SwapSides(companion);
    if (IsFacingLeader(companion))
        UpdateRaiderDestination(companion);
    Engage::HandleEngageStep(companion);
}

void CompanionEngage::UpdateRaiderDestination(AIHuman& companion) {
    if (companion.leader)
        companion.SetDestination(PlaceOf(companion, Post::Ahead));
}

// OnLeaderDeath

void OnLeaderDeath::OnEnter(AIHuman& companion) {
    companion.OnLeaderDeath();
}

// WalkAround

void WalkAround::OnEnter(AIHuman& colonist) {
    SetPace(colonist, strollSpeed, strollSpeedScale);
    Stroll(colonist);
}

void WalkAround::OnExit(AIHuman& colonist, std::string_view) {
    SetPace(colonist, 1, 1);
}

void WalkAround::OnUpdate(AIHuman& colonist) {
    if (colonist.AtDestination())
        Stroll(colonist);
}

} // namespace ironhold
