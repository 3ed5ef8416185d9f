#pragma once

#include "playtest/Fighter.h"
#include "raid/results/MatchResults.h"
#include "raid/scenes/RaidScenes.h"

namespace ironhold {

/// What came of a raid.
struct RaidReport {
    std::string_view map;
    MatchOverReason outcome = MatchOverReason::Exited;
    /// Played on a server, and not on the player's own host.
    bool online = false;
    bool revived = false;
    float seconds = 0;
    /// From the start of the match to the first wound, and to the fall; negative for what did not happen.
    float firstHitSeconds = -1;
    float downedSeconds = -1;
    int shots = 0;
    int damageTaken = 0;
    /// The tally as the raid ended.
    MatchResources carried;
    MatchXP earned;
    /// What the results screen added to the player's own, level rewards included.
    MatchResources paid;
    int xpPaid = 0;

    /// One line, which starts with "exited", "dead" or "timed out".
    std::string Describe() const;
    bool operator==(const RaidReport&) const = default;
};

struct RaidPlan {
    RaidMap map = raidMaps.front();
    RaidStyle style = RaidStyle::Careful;
    bool topDown = false;
    /// Whether it watches the ad for a second life.
    bool revives = false;
};

/// From the colony through the map's gate, and on until the results screen shows. `report` must outlast the script.
Script PlayRaid(Bot& bot, RaidPlan plan, RaidReport& report);
/// From the results screen back to the colony.
Script GoHome(Bot& bot, bool watchAd);

} // namespace ironhold
