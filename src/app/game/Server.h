#pragma once

#include "engine/base/Result.h"
#include "raid/scenes/RaidScenes.h"

#include <optional>
#include <string>

namespace ironhold {

struct ServerOptions {
    /// Twice the matches that one core carries, of two players each, with room to spare.
    static constexpr int maxConnections = 512;

    RaidMap map = raidMaps.front();
    std::string bindAddress = "127.0.0.1";
    /// In place of the usual `MatchSpawner::maxHumans`.
    std::optional<int> maxHumans;
};

/// Makes the current app, which has been set up and has no scene yet, the dedicated server of one map. It listens on
/// the configured port plus the map's offset, and fails when that cannot be had.
Status StartRaidServer(const ServerOptions& options);

} // namespace ironhold
