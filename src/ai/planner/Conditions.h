#pragma once

#include "ai/planner/AIAction.h"

/// What the planners' states ask about a character.
namespace ironhold::Conditions {

bool ReachedDestination(AIHuman& character);

// The target. Without one only `NoTarget`, `TargetNotNearby` and `TargetNotVisible` are met.

bool NoTarget(AIHuman& character);
bool TargetClose(AIHuman& character);
bool TargetNearby(AIHuman& character);
bool TargetNotNearby(AIHuman& character);
bool TargetVisible(AIHuman& character);
bool TargetNotVisible(AIHuman& character);
bool TargetDead(AIHuman& character);
bool TargetDowned(AIHuman& character);
bool TargetNotDowned(AIHuman& character);

/// Badly hurt, and carrying something for it.
bool LowHealth(AIHuman& character);
bool Healed(AIHuman& character);
bool HasAmmo(AIHuman& character);
/// The active gun is empty, with no magazine for it and no loaded gun to switch to.
bool OutOfAmmo(AIHuman& character);

/// Downed, dead or gone.
bool LeaderDead(AIHuman& character);
bool LeaderEngaging(AIHuman& character);
bool LeaderNotEngaging(AIHuman& character);

/// Counts from this call.
AIStateCondition TimePassed(float seconds);
/// Met once `condition` has held for `seconds` without a break.
AIStateCondition Lasting(bool (*condition)(AIHuman&), float seconds);
/// Looks only the first time that it is asked.
AIStateCondition LootNearby();

} // namespace ironhold::Conditions
