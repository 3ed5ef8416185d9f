/*
 * Finds the scene that an exit leads to and the name that the player sees for the active scene,
 * using two constant tables.
 */
#include "core/startup/Scenes.h"

#include "colony/ColonyData.h"
#include "engine/scene/World.h"

namespace ironhold {
namespace {

struct DisplayName {
    std::string_view scene;
    std::string_view name;
};

constexpr std::array<DisplayName, 3> SceneToName{
    {{Scenes::westScene, "\"The West\""}, {Scenes::northScene, "\"The North\""}, {Scenes::eastScene, "\"The East\""}}};

// Indexed by the value of ExitScene, so the order must follow the enum: TheNorth is 2 and gives
// northLoadingScene.
constexpr std::array exitToScene{Scenes::exitedScene, Scenes::westLoadingScene, Scenes::northLoadingScene,
                                 Scenes::eastLoadingScene};

} // namespace

const char* Scenes::GetSceneForExit(ExitScene exit) {
    return IsKnown(exit) ? exitToScene[static_cast<std::size_t>(exit)] : exitedScene;
}

std::string Scenes::GetSceneName() {
    if (IsAtColony()) {
        const std::string& name = ColonyData::Live().colonyName;
        return name.empty() ? "\"The Colony\"" : name;
    }
    // Loading and lobby scenes are not in the table, so they end up with the empty name.
    for (const DisplayName& entry : SceneToName)
        if (entry.scene == World::ActiveScene().name)
            return std::string{entry.name};
    return {};
}

bool Scenes::IsAtColony() {
    return World::ActiveScene().name == colonyScene;
}

} // namespace ironhold
