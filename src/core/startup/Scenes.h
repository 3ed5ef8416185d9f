#pragma once

#include <array>
#include <string>

namespace ironhold::Scenes {

constexpr const char* startScene = "Start";
constexpr const char* colonyScene = "Colony";
constexpr const char* createColonyScene = "CreateColony";
constexpr const char* deathScene = "Dead";
constexpr const char* exitedScene = "Exited";
constexpr const char* westLoadingScene = "TheWestLoading";
constexpr const char* westLobbyScene = "TheWestLobby";
constexpr const char* westScene = "TheWest";
constexpr const char* northLoadingScene = "TheNorthLoading";
constexpr const char* northLobbyScene = "TheNorthLobby";
constexpr const char* northScene = "TheNorth";
constexpr const char* eastLoadingScene = "TheEastLoading";
constexpr const char* eastLobbyScene = "TheEastLobby";
constexpr const char* eastScene = "TheEast";

/// Where an exit leads.
enum class ExitScene { Exited, TheWest, TheNorth, TheEast };

constexpr auto EnumNames(ExitScene) {
    return std::array{"Exited", "TheWest", "TheNorth", "TheEast"};
}

const char* GetSceneForExit(ExitScene exit);
/// What the player knows the active scene as; empty outside the colony and the raid maps.
std::string GetSceneName();
bool IsAtColony();

} // namespace ironhold::Scenes
