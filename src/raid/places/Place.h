#pragma once

#include "engine/base/Transform.h"

#include <string_view>
#include <vector>

/// The colony and the raid maps, as content/places describes them. A place is named as its scene is: "Colony",
/// "TheWest", "TheNorth" or "TheEast".
namespace ironhold::Place {

// The tags of the roots that `Build` makes. Each direct child is one exit, or one position and rotation.
constexpr const char* exitsTag = "Exits";
constexpr const char* lootSpawnPointsTag = "LootSpawnPoints";
constexpr const char* raiderSpawnPointsTag = "RaiderSpawnPoints";

// The kinds of point.
/// Where players begin a raid, and where colonists appear in the colony.
constexpr const char* start = "Start";
constexpr const char* loot = "Loot";
constexpr const char* raider = "Raider";
// The colony has one of each of these.
constexpr const char* playerSpawn = "PlayerSpawn";
constexpr const char* craftingTable = "CraftingTable";
constexpr const char* colonyTable = "ColonyTable";
constexpr const char* tutorialRaider = "TutorialRaider";

/// For a scene's builder: makes the place's light, ambient loop, ground, scenery, buildings, colliders, navigation
/// mesh and three tagged roots. Without a graphics device no mesh is built.
void Build(std::string_view place);

/// The points of one kind, in the order written. Needs no scene.
std::vector<Transform> Points(std::string_view place, std::string_view kind);
/// The first of a kind that the place must have.
Transform Point(std::string_view place, std::string_view kind);

} // namespace ironhold::Place
