#pragma once

#include "core/startup/Scenes.h"
#include "services/Config.h"

#include <array>
#include <string_view>

namespace ironhold {

class Catalogue;

/// The three scenes of a raid. The loading scene brings the network manager, which replaces it by the lobby and then
/// loads the map on top of that.
struct RaidMap {
    /// As on the command line.
    std::string_view name;
    const char* loadingScene;
    const char* lobbyScene;
    const char* matchScene;
    /// Each map has a server process of its own, this far above the configured port.
    int portOffset;
};

inline constexpr std::array<RaidMap, 3> raidMaps{{
    {"west", Scenes::westLoadingScene, Scenes::westLobbyScene, Scenes::westScene, 0},
    {"north", Scenes::northLoadingScene, Scenes::northLobbyScene, Scenes::northScene, 1},
    {"east", Scenes::eastLoadingScene, Scenes::eastLobbyScene, Scenes::eastScene, 2},
}};
static_assert(Config::highestServerPort + raidMaps.back().portOffset <= 65535, "a map's port would not fit");

/// Null for any other name.
const RaidMap* FindRaidMap(std::string_view name);

void RegisterRaidScenes(Catalogue& catalogue);

} // namespace ironhold
