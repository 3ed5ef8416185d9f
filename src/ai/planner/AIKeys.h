/*
 * Supplies the vocabulary shared by planners and their states: the keys under which SetNewAction
 * looks a state up, and the events that may move a state on.
 */
#pragma once

#include <string_view>

namespace ironhold {

/// The names of the planners' states.
namespace AIKeys {
constexpr std::string_view WalkAround = "WalkAround";
constexpr std::string_view Patrol = "Patrol";
constexpr std::string_view FollowLeader = "FollowLeader";
constexpr std::string_view Survey = "Survey";
constexpr std::string_view Loot = "Loot";
constexpr std::string_view Search = "Search";
constexpr std::string_view Engage = "Engage";
constexpr std::string_view CompanionEngage = "CompanionEngage";
constexpr std::string_view Flee = "Flee";
constexpr std::string_view Heal = "Heal";
constexpr std::string_view Execute = "Execute";
constexpr std::string_view Downed = "Downed";
constexpr std::string_view FindNewGun = "FindNewGun";
constexpr std::string_view LeaderDead = "LeaderDead";
constexpr std::string_view TutorialMode = "TutorialMode";
} // namespace AIKeys

// A planner answers Downed itself by entering the state of that name; the others go to the current
// state, which ignores what it has no OnEvent for.
enum class AIEvent { AmmoEmpty, DamageTaken, Downed, ItemNearby, GunPickedUp, LootFinished };

} // namespace ironhold
