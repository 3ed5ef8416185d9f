/*
 * Plays raids with a bot and compares the report of each with sums worked out here. RaidPlayTest
 * takes a map and an ending, forces that ending through a hook that runs on each frame, then
 * checks the pay, the XP and the way home in that order, since going home leaves the results
 * screen. ReplayTest plays whole games and compares them by seed.
 */
#include "characters/player/Player.h"
#include "items/progression/XPManager.h"
#include "play/Playing.h"
#include "playtest/Campaign.h"
#include "playtest/Hub.h"
#include "raid/match/NetworkMatchManager.h"
#include "support/Taps.h"

namespace ironhold {
namespace {

// Indexed by the value of MatchOverReason, so the order here must follow that of the enum.
constexpr std::array endingNames{"Exit", "Death", "TimeOut"};

int Times(int amount, float factor) {
    // The fraction is cut off, not rounded: 55 at 0.3 is 16.5 and gives 16.
    return static_cast<int>(static_cast<float>(amount) * factor);
}

/// What a new player's balance gains from reaching the level that they now have.
int LevelRewards() {
    const int level = XPManager::GetLevel();
    // Adds up 200 times the level for each level from 1: at level 3, 200 + 400 + 600 = 1200.
    return 200 * level * (level + 1) / 2;
}

class RaidPlayTest : public testing::TestWithParam<std::tuple<std::size_t, MatchOverReason>> {};

TEST_P(RaidPlayTest, PaysForItsEndingAndLeadsHome) {
    const auto [mapIndex, ending] = GetParam();
    const bool exits = ending == MatchOverReason::Exited;
    const bool dies = ending == MatchOverReason::Dead;
    Launched game{mapIndex + 1};
    ASSERT_TRUE(game.Plays(StartArmed(game.bot)));

    // The ending must not hang on luck: the player is unhurt, or else dies of the first wound once it has some loot.
    const Tracked owner;
    // Set anew on every frame, so that changes made by the game meanwhile do not last. Without a
    // current match no player is touched, which leaves the hub alone.
    App::On(Phase::LateFrameHooks).Subscribe(&owner, [dies] {
        if (Player* player = NetworkMatchManager::Current() ? Player::Local() : nullptr) {
            player->isInvincible = !dies || player->weaponResources == 0;
            if (dies)
                player->stats.health = std::min(player->stats.health, 1);
        }
    });
    RaidReport report;
    const RaidPlan plan{.map = raidMaps[mapIndex],
                        .style = exits ? RaidStyle::Careful : RaidStyle::Lingering,
                        .topDown = mapIndex == 1};
    ASSERT_TRUE(game.Plays(PlayRaid(game.bot, plan, report)));

    ASSERT_EQ(report.outcome, ending) << report.Describe();
    EXPECT_TRUE(Bot::InScene(exits ? Scenes::exitedScene : Scenes::deathScene));
    EXPECT_EQ(testing::Value(ScreenTexts(), testing::Contains("Failed to escape in time")), !exits && !dies);
    if (!exits && !dies) {
        EXPECT_GT(report.seconds, 300);
    }

    ASSERT_GT(report.carried.weaponResources, 0);
    const auto pay = [exits](int carried) {
        // Reads the level at the time of the call, after the raid. Carrying 55 adds 100 by the
        // exit, which pays at least that much, and 16 otherwise.
        return LevelRewards() + (exits ? std::max(carried, 100) : Times(carried, 0.3f));
    };
    EXPECT_EQ(report.paid.weaponResources, pay(report.carried.weaponResources));
    EXPECT_EQ(report.paid.colonyResources, pay(report.carried.colonyResources));
    const float xpFactor = exits ? 1.25f : 1;
    // Each part is cut to a whole number before the sum: three parts of 3 at 1.25 give 3 + 3 + 3 =
    // 9, where their total of 9 would give 11.
    EXPECT_EQ(report.xpPaid, 100 + Times(report.earned.lootXP, xpFactor) + Times(report.earned.damageXP, xpFactor) +
                                 Times(report.earned.executionXP, xpFactor));

    ASSERT_TRUE(game.Plays(GoHome(game.bot, false)));
    EXPECT_EQ(Player::Local()->HasGun(), exits);
    EXPECT_EQ(XPManager::GetMatchesPlayed(), 1);
}

INSTANTIATE_TEST_SUITE_P(EveryMap, RaidPlayTest,
                         testing::Combine(testing::Range(std::size_t{0}, raidMaps.size()),
                                          testing::Values(MatchOverReason::Exited, MatchOverReason::Dead,
                                                          MatchOverReason::TimedOut)),
                         [](const auto& test) {
                             return fmt::format("{}{}", raidMaps[std::get<0>(test.param)].name,
                                                endingNames[static_cast<std::size_t>(std::get<1>(test.param))]);
                         });

TEST(ReplayTest, TheSameSeedPlaysToTheSameEndAndAnotherDoesNot) {
    const auto play = [](std::uint64_t seed) {
        Launched game{seed};
        RaidReport report;
        EXPECT_TRUE(game.Plays(PlayOneRaid(game.bot, {}, report)));
        // The frame count and the next random number catch runs that drifted apart although their
        // reports read the same.
        return std::tuple{report.Describe(), Time::Frame(), Random::Gameplay().Next()};
    };
    const auto first = play(7);
    EXPECT_EQ(play(7), first);
    EXPECT_NE(play(8), first);
}

} // namespace
} // namespace ironhold
