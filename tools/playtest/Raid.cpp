/*
 * Plays one raid from the colony gate to the results, and fills a RaidReport on the way. PlayRaid
 * notes the balances, waits for the start and leaves the frames to FightToTheEnd, where a Fighter
 * acts, a FightCounter measures and a RaiderWatch checks. Afterwards the balances are read again
 * for what was paid. GoHome then takes over from the results screen.
 */
#include "playtest/Raid.h"

#include "characters/player/Player.h"
#include "characters/weapons/Gun.h"
#include "engine/scene/World.h"
#include "engine/ui/Control.h"
#include "items/inventory/InventoryManager.h"
#include "items/progression/XPManager.h"
#include "playtest/Hub.h"
#include "playtest/RaiderWatch.h"
#include "raid/match/NetworkMatchManager.h"
#include "raid/prompts/RevivePromptUI.h"
#include "raid/results/LevelUpUI.h"
#include "raid/results/MatchEndUI.h"
#include "raid/results/MatchResultsUI.h"

namespace ironhold {
namespace {

// Indexed by the outcome's number, so the order has to match that enum.
constexpr std::array outcomeNames{"exited", "dead", "timed out"};

bool AtResults() {
    return Bot::InScene(Scenes::exitedScene) || Bot::InScene(Scenes::deathScene);
}

/// Follows the player's health and the gun in hand, to count what is lost from each.
class FightCounter {
public:
    // Compares each frame with the one before. Health that falls from 100 to 70 adds 30, and
    // healing adds nothing. In the first frame maxHealth is still 0 and differs, so that frame
    // only sets the start values. Ammunition counts only within one magazine: from 12 to 9 is 3
    // shots, while a reload changes the id and adds none.
    void Count(const Player& player, RaidReport& report) {
        // Health that goes with the end of a special is no wound.
        if (std::exchange(maxHealth, player.stats.maxHealth) == player.stats.maxHealth)
            report.damageTaken += std::max(health - player.stats.health, 0);
        health = player.stats.health;
        const Magazine loaded = player.equippedGun ? *player.equippedGun->magazine : Magazine{};
        if (loaded.id == magazine.id && loaded.ammoCount < magazine.ammoCount)
            report.shots += magazine.ammoCount - loaded.ammoCount;
        magazine = loaded;
    }

private:
    int health = 0;
    int maxHealth = 0;
    Magazine magazine;
};

Script FightToTheEnd(Bot& bot, RaidPlan plan, RaidReport& report) {
    Fighter fighter{bot, plan.style};
    RaiderWatch watch;
    FightCounter counter;
    const double start = Time::Now();
    // The match may use its whole time, and only after some patience on top does the raid count as
    // stuck.
    const double end = start + NetworkMatchManager::Current()->matchTimeSeconds + Bot::patienceSeconds;
    double freeTime = start;

    while (!AtResults()) {
        // Copied in every frame, so that the report keeps the last values from before the results
        // scene came up.
        report.seconds = static_cast<float>(Time::Now() - start);
        report.outcome = MatchResults::GetMatchOverReason();
        report.carried = MatchResults::GetMatchResources();
        report.earned = MatchResults::GetMatchXP();
        if (const Player* player = Player::Local()) {
            counter.Count(*player, report);
            // Below zero means that it has not happened yet, so only the first time is kept.
            // Describe prints such a value as "never".
            if (report.firstHitSeconds < 0 && report.damageTaken > 0)
                report.firstHitSeconds = report.seconds;
            if (report.downedSeconds < 0 && player->IsIncapacitated())
                report.downedSeconds = report.seconds;
        }

        if (Player* player = Bot::FreePlayer()) {
            // Time spent downed or without a player counts toward the stall, since only a free
            // player sets this anew.
            freeTime = Time::Now();
            fighter.Play(*player);
        } else if (const auto* offer = RevivePromptUI::Registered();
                   offer && offer->GetObject().IsActiveInHierarchy()) {
            bot.Note("revive offer");
            // The exchange marks the revive as used before the tap, so a later offer is not taken.
            // Without plan.revives it is not reached, and the report stays at no revive.
            if (plan.revives && !std::exchange(report.revived, true))
                co_await bot.Tap(offer->reviveButton);
        }

        if (const Status raiders = watch.Check(); !raiders)
            bot.Fail(raiders.Error());
        if (Time::Now() - freeTime > Bot::patienceSeconds)
            bot.Fail("Stalled without the controls");
        if (Time::Now() > end)
            bot.Fail("The raid did not end when its time was up");
        co_await NextFrame{};
    }
}

} // namespace

std::string RaidReport::Describe() const {
    const auto moment = [](float at) { return at < 0 ? std::string{"never"} : fmt::format("{:.0f} s", at); };
    return fmt::format("{} on {}{} after {:.0f} s{}: {} shots, {} damage dealt, {} taken, carrying {}/{}; paid {}/{} "
                       "and {} XP; first hit {}, down {}",
                       outcomeNames[static_cast<std::size_t>(outcome)], map, online ? " (online)" : "", seconds,
                       revived ? " and a revive" : "", shots, earned.damageXP, damageTaken, carried.weaponResources,
                       carried.colonyResources, paid.weaponResources, paid.colonyResources, xpPaid,
                       moment(firstHitSeconds), moment(downedSeconds));
}

// The report is filled while the script runs, so it has to outlive the script.
Script PlayRaid(Bot& bot, RaidPlan plan, RaidReport& report) {
    co_await ChooseView(bot, plan.topDown);
    co_await LeaveThroughGate(bot, plan.map.loadingScene);
    // Read after leaving the colony and before the raid, so the differences below hold only what
    // the raid paid: 120 before and 150 after give 30.
    const MatchResources before{InventoryManager::WeaponResources(), InventoryManager::ColonyResources()};
    const int xpBefore = XPManager::GetXP();
    report = RaidReport{.map = plan.map.name};

    co_await bot.LookAt("raid loading");
    co_await bot.WaitFor("the raid to start", [] {
        const NetworkMatchManager* network = NetworkMatchManager::Current();
        return network && network->GetExit() && Bot::FreePlayer();
    });
    // Asked only after the wait, which has made sure that there is a match manager.
    report.online = !NetworkMatchManager::Current()->hostOnlyMatch;
    co_await bot.LookAt(plan.map.matchScene);
    co_await FightToTheEnd(bot, plan, report);

    report.paid.weaponResources = InventoryManager::WeaponResources() - before.weaponResources;
    report.paid.colonyResources = InventoryManager::ColonyResources() - before.colonyResources;
    report.xpPaid = XPManager::GetXP() - xpBefore;
    if (const LevelUpUI* levelUp = World::Find<LevelUpUI>()) {
        co_await bot.LookAt("level up");
        co_await bot.Tap(levelUp->nextButton);
    }
    co_await bot.LookAt(fmt::format("results {}", outcomeNames[static_cast<std::size_t>(report.outcome)]));
}

// Needs the results screen that PlayRaid ends on. The ad comes before the continue button, which
// leaves that screen, and is skipped when its button cannot be used.
Script GoHome(Bot& bot, bool watchAd) {
    const Ref<MatchEndUI> screen = World::Find<MatchEndUI>();
    const Ref<MatchResultsUI> results = screen->matchResultsUI;
    if (watchAd && results->rewardButton->interactable) {
        co_await bot.Tap(results->rewardButton);
        co_await bot.WaitFor("the ad's reward", [&] { return results->rewardedAdCompleted; });
        co_await bot.LookAt("results rewarded");
    }
    co_await bot.Tap(screen->continueButton);
    co_await SettleIn(bot);
}

} // namespace ironhold
