/*
 * Chains smaller scripts into two whole sessions, awaiting each step to its end before the next,
 * with all of them acting through the one bot that they share.
 */
#include "playtest/Campaign.h"

#include "characters/player/Player.h"
#include "playtest/Hub.h"
#include "playtest/Menus.h"
#include "playtest/Tables.h"
#include "playtest/Tutorials.h"

namespace ironhold {

Script PlayCampaign(Bot& bot, int raids, std::function<void(const RaidReport&)> onRaid) {
    co_await GetPastStartUp(bot);
    if (Bot::InScene(Scenes::createColonyScene))
        co_await CreateColony(bot);
    co_await PlayTutorials(bot);
    co_await SettleIn(bot);
    co_await bot.LookAt("colony");

    for (int raid = 0; raid < raids; ++raid) {
        // Bought resources come last, so that the raids before show what playing alone earns.
        if (raid > 0 && raid == raids - 1)
            co_await VisitStore(bot);
        if (raid > 0 || !Player::Local()->HasGun())
            co_await GearUp(bot);
        if (raid > 0)
            co_await TendColonists(bot);

        const bool odd = raid % 2 == 1;
        // Raid 0 is on the first map with revives, raid 1 on the next in the top-down view, and
        // the maps start over when they run out.
        const RaidPlan plan{
            .map = raidMaps[static_cast<std::size_t>(raid) % raidMaps.size()], .topDown = odd, .revives = !odd};
        RaidReport report;
        co_await PlayRaid(bot, plan, report);
        onRaid(report);
        co_await GoHome(bot, raid == 0);
    }
    co_await BrowseMenus(bot);
}

Script PlayOneRaid(Bot& bot, RaidPlan plan, RaidReport& report) {
    co_await StartArmed(bot);
    co_await PlayTutorials(bot);
    if (!Player::Local()->HasGun())
        co_await GearUp(bot);
    co_await PlayRaid(bot, plan, report);
}

} // namespace ironhold
