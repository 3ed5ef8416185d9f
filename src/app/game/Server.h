#pragma once

#include "engine/base/Result.h"
#include "raid/scenes/RaidScenes.h"

#include <optional>
#include <string>

namespace ironhold {

struct ServerOptions {
    /// Twice the 128 matches of two players that one server is meant to carry, for those that come and go.
    static constexpr int defaultMaxConnections = 512;
    /// Enough for a household or a shared mobile address, and few enough that one machine cannot fill a server.
    static constexpr int defaultMaxPerAddress = 16;
    /// What the transport can tell apart, with room for handshakes.
    static constexpr int mostConnections = 3600;

    RaidMap map = raidMaps.front();
    std::string bindAddress = "127.0.0.1";
    int maxConnections = defaultMaxConnections;
    int maxPerAddress = defaultMaxPerAddress;
    /// In place of the usual `MatchSpawner::maxHumans`.
    std::optional<int> maxHumans;
};

/// Makes the current app, which has been set up and has no scene yet, the dedicated server of one map. It listens on
/// the configured port plus the map's offset, and fails when that cannot be had.
Status StartRaidServer(const ServerOptions& options);
/// Turns new players away, and lets the matches in play run to their end.
void CloseRaidServer();
/// No player is connected and no match is left.
bool IsRaidServerIdle();

} // namespace ironhold
