/*
 * Gives each kind of character its set of states and its first one. The base Init comes first,
 * since entering a state uses the character that it stores.
 */
#include "ai/planner/Planners.h"

#include "ai/AIHuman.h"
#include "ai/actions/CompanionActions.h"
#include "ai/actions/RaiderActions.h"

namespace ironhold {

void RaiderPlanner::Init(AIHuman& character) {
    AIPlanner::Init(character);
    character.StartCheckForTargets();
    SetNewAction(AIKeys::Patrol);
}

AIPlanner::Actions RaiderPlanner::GetActions() const {
    // Every key that these states switch to must belong to one of them or to Downed, or
    // SetNewAction logs an error and the state stays.
    return MakeActions<Patrol, Survey, GetLoot, Searching, Engage, Execute, FindNewGun, Flee>();
}

void CompanionPlanner::Init(AIHuman& character) {
    AIPlanner::Init(character);
    SetNewAction(AIKeys::FollowLeader);
}

AIPlanner::Actions CompanionPlanner::GetActions() const {
    return MakeActions<FollowLeader, CompanionEngage, OnLeaderDeath>();
}

void ColonistPlanner::Init(AIHuman& character) {
    AIPlanner::Init(character);
    SetNewAction(AIKeys::WalkAround);
}

AIPlanner::Actions ColonistPlanner::GetActions() const {
    return MakeActions<WalkAround>();
}

} // namespace ironhold
