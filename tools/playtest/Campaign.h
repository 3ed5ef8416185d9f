#pragma once

#include "playtest/Raid.h"

namespace ironhold {

/// From a launch through colony creation and the tutorials, as far as the save still needs them, and then `raids`
/// raids on each map in turn, with the tables, the menus and the store between them. `onRaid` hears of each.
Script PlayCampaign(Bot& bot, int raids, std::function<void(const RaidReport&)> onRaid);

/// From a launch to the results screen of one raid, with a ready-made save unless the folder has one.
Script PlayOneRaid(Bot& bot, RaidPlan plan, RaidReport& report);

} // namespace ironhold
