/*
 * Answers the questions that decide when a state gives way to another. Plain functions judge the
 * character as it is now, while TimePassed, Lasting and LootNearby build closures that remember
 * something and so must be made afresh for each stay in a state.
 */
#include "ai/planner/Conditions.h"

#include "ai/AIHuman.h"
#include "characters/weapons/Gun.h"
#include "engine/base/Time.h"

namespace ironhold {
namespace {

// The gap between nearby and far keeps a character on the border from flipping: at a distance of
// 19, neither TargetNearby nor TargetNotNearby is met.
constexpr float closeRadius = 4;
constexpr float nearbyRadius = 18;
constexpr float farRadius = 20;

// Infinity for a missing target fails every "closer than" test and passes the "farther than" one,
// so callers need no check of their own.
float TargetDistance(const AIHuman& character) {
    return character.target ? glm::distance(character.Position(), character.target->Position()) : infinity;
}

} // namespace

bool Conditions::ReachedDestination(AIHuman& character) {
    return character.AtDestination();
}

bool Conditions::NoTarget(AIHuman& character) {
    return !character.target;
}

bool Conditions::TargetClose(AIHuman& character) {
    return TargetDistance(character) < closeRadius;
}

bool Conditions::TargetNearby(AIHuman& character) {
    return TargetDistance(character) < nearbyRadius;
}

bool Conditions::TargetNotNearby(AIHuman& character) {
    return TargetDistance(character) > farRadius;
}

bool Conditions::TargetVisible(AIHuman& character) {
    return character.CanSeeTarget();
}

bool Conditions::TargetNotVisible(AIHuman& character) {
    return !character.CanSeeTarget();
}

bool Conditions::TargetDead(AIHuman& character) {
    return character.target && character.target->isDead;
}

bool Conditions::TargetDowned(AIHuman& character) {
    return character.target && character.target->isDowned;
}

// Not the plain opposite of TargetDowned: it asks IsExecutable instead of isDowned, and without a
// target neither is met.
bool Conditions::TargetNotDowned(AIHuman& character) {
    return character.target && !character.target->IsExecutable();
}

// Together with Healed this leaves a band where neither is met. With a maximum of 90, a raider
// flees below 30 and fights again only above 45, so small changes in health don't swing it to and
// fro.
bool Conditions::LowHealth(AIHuman& character) {
    return character.stats.health < character.stats.maxHealth / 3 && character.HasConsumable();
}

bool Conditions::Healed(AIHuman& character) {
    return character.stats.health > character.stats.maxHealth / 2;
}

bool Conditions::HasAmmo(AIHuman& character) {
    return character.equippedGun && character.equippedGun->magazine->HasAmmo();
}

bool Conditions::OutOfAmmo(AIHuman& character) {
    if (character.activeHolster == Holsters::None || character.HasAmmoForOtherGun())
        return false;
    const Gun* gun = character.holsteredGuns.GetGunForHolster(character.activeHolster);
    return gun && !character.HasAmmoForType(gun->gunStats->ammoType);
}

bool Conditions::LeaderDead(AIHuman& character) {
    return !character.leader || character.leader->IsIncapacitated();
}

// An AI leader is judged by its state, so having a target while still searching doesn't count. For
// any other leader, having a target is enough.
bool Conditions::LeaderEngaging(AIHuman& character) {
    if (const AIHuman* leader = character.GetAILeader())
        return leader->GetCurrentState() == AIKeys::Engage;
    return character.leader && character.leader->target;
}

bool Conditions::LeaderNotEngaging(AIHuman& character) {
    return !LeaderEngaging(character);
}

AIStateCondition Conditions::TimePassed(float seconds) {
    return [waitTill = Time::Now() + seconds](AIHuman&) { return Time::Now() > waitTill; };
}

AIStateCondition Conditions::Lasting(bool (*condition)(AIHuman&), float seconds) {
    return [condition, seconds, since = Time::Now()](AIHuman& character) mutable {
        if (!condition(character))
            since = Time::Now();
        return Time::Now() - since > seconds;
    };
}

AIStateCondition Conditions::LootNearby() {
    return [checkedForLoot = false](AIHuman& character) mutable {
        return !std::exchange(checkedForLoot, true) && character.IsLootNearby();
    };
}

} // namespace ironhold
