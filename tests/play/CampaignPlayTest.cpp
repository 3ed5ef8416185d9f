/*
 * Plays the game through a bot from its first launch, and checks what the player has at the end
 * and what a later launch finds in the same data folder. Closing a test's inner block ends the
 * first run, and the next Launched starts from the folder that it leaves. Scripts go to Plays,
 * which runs them to their end, except in QuittingTest, which starts one and steps it by hand so
 * that it can stop in the middle.
 */
#include "characters/player/Player.h"
#include "colony/ColonyManager.h"
#include "colony/tutorial/TutorialManager.h"
#include "colony/tutorial/TutorialStep.h"
#include "items/inventory/InventoryItem.h"
#include "items/inventory/InventoryManager.h"
#include "items/progression/XPManager.h"
#include "play/Playing.h"
#include "playtest/Campaign.h"
#include "playtest/Hub.h"
#include "playtest/Monkey.h"
#include "playtest/Tutorials.h"

namespace ironhold {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;

// Also sets the end of the steps used below: the parameters of QuittingTest count from 0, so 33 is
// the last step.
constexpr int tutorialSteps = 34;

TEST(CampaignTest, ANewPlayerLearnsRaidsEveryMapAndGrowsByTouchAlone) {
    TemporaryDirectory folder;
    int xp = 0;
    {
        Launched game{1, folder.path};
        const Tracked owner;
        std::vector<std::string> moments;
        game.bot.onMoment.Subscribe(&owner, [&](std::string_view moment) { moments.emplace_back(moment); });
        Input::OnDeviceChanged().Subscribe(&owner, [](DeviceKind) { ADD_FAILURE() << "Something else was used"; });
        std::vector<std::string_view> maps;
        ASSERT_TRUE(game.Plays(PlayCampaign(game.bot, 3, [&](const RaidReport& raid) { maps.push_back(raid.map); })));

        EXPECT_THAT(maps, ElementsAre("west", "north", "east"));
        EXPECT_THAT(moments, Contains(StartsWith("tutorial ")).Times(tutorialSteps));
        EXPECT_THAT(moments, Contains("store reward").Times(2));
        xp = XPManager::GetXP();
    }

    Launched game{1, folder.path};
    ASSERT_TRUE(game.Plays(StartArmed(game.bot)));
    EXPECT_EQ(ColonyManager::GetColonyName(), "Fort Hope");
    EXPECT_EQ(XPManager::GetMatchesPlayed(), 3);
    EXPECT_EQ(XPManager::GetXP(), xp);
    EXPECT_GT(ColonyManager::GetColonistCount(), 0);
}

/// A beginner who falls in the first raid loses the handgun, and must be able to make it and its two magazines again.
TEST(CampaignTest, AfterTheTutorialsALostHandgunCanBeMadeAgain) {
    TemporaryDirectory folder;
    Launched game{1, folder.path};
    ASSERT_TRUE(game.Plays(PlayCampaign(game.bot, 0, {})));
    const auto upgrades = ItemTuning::Upgrades("M1911");
    // A new magazine costs its rounds twice over.
    const int magazine = 2 * upgrades->magazineCapacity * upgrades->ammoCraftCost;
    // With a capacity of 7 and a round cost of 3, say, a magazine comes to 42, and the balance
    // must cover the gun's cost plus 84.
    EXPECT_GE(InventoryManager::WeaponResources(), ItemTuning::Item<GunStats>("M1911")->craftCost + 2 * magazine);
}

/// The parameter counts the steps of all four tutorials from 0.
class QuittingTest : public testing::TestWithParam<int> {};

TEST_P(QuittingTest, AtATutorialStepLeavesAGameThatCanBePlayedOn) {
    TemporaryDirectory folder;
    {
        Launched game{1, folder.path};
        game.bot.Start(PlayCampaign(game.bot, 0, {}));
        const TutorialStep* current = nullptr;
        // Leaves once the step with the parameter's index is current: for 1, the count is 1 at the
        // first step and 2 at the second, where the loop ends.
        for (int reached = 0; reached <= GetParam();) {
            ASSERT_TRUE(game.bot.IsPlaying()) << "The tutorials ended after " << reached << " steps";
            game.Step();
            // Steps are told apart by address. Frames without a step keep the last address, so a
            // step that returns after a gap is not counted twice.
            if (const TutorialStep* step = TutorialManager::CurrentStep())
                reached += std::exchange(current, step) != step;
        }
    }

    Launched game{2, folder.path};
    ASSERT_TRUE(game.Plays(GetPastStartUp(game.bot)));
    ASSERT_TRUE(Bot::InScene(Scenes::colonyScene));
    ASSERT_TRUE(game.Plays(PlayTutorials(game.bot)));
    EXPECT_TRUE(Player::Local()->HasGun());
    // Playing the tutorials again after the break must not leave a second colonist.
    EXPECT_EQ(ColonyManager::GetColonistCount(), 1);
    EXPECT_TRUE(game.Plays(LeaveThroughGate(game.bot, Scenes::westLoadingScene)));
}

// One in each tutorial, and those at which something has just been spent, made or moved.
INSTANTIATE_TEST_SUITE_P(Steps, QuittingTest, testing::Values(1, 7, 10, 14, 17, 20, 23, 25, 27, 31, 32, 33));

class MonkeyTest : public testing::TestWithParam<int> {};

TEST_P(MonkeyTest, BreaksNothingAndLeavesASaveThatLoads) {
    const auto seed = static_cast<std::uint64_t>(GetParam());
    TemporaryDirectory folder;
    {
        Launched game{seed, folder.path};
        ASSERT_TRUE(game.Plays(PlayMonkey(game.bot, 180)));
    }
    Launched game{seed, folder.path};
    ASSERT_TRUE(game.Plays(GetPastStartUp(game.bot)));
    EXPECT_TRUE(Bot::InScene(Scenes::colonyScene));
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, testing::Range(1, 5));

} // namespace
} // namespace ironhold
