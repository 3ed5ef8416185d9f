/*
 * Ends raids and checks what the results screens pay, show and save. A test fills the tallies in
 * MatchResults, then Show notes the balance and loads the escape or death scene, which pays the
 * tallies out and clears them, so they have to be in place before Show. Paid is the difference
 * from the noted balance, which keeps the starting balance out of the checks. From there the tests
 * tap, press keys or use a gamepad to get through panels, ads and dialogs to the colony.
 */
#include "colony/ColonyManager.h"
#include "core/startup/Scenes.h"
#include "engine/scene/SceneLoader.h"
#include "items/inventory/InventoryManager.h"
#include "raid/results/MatchResultsUI.h"
#include "screens/store/StorePage.h"
#include "services/Dialogs.h"
#include "support/GameApp.h"
#include "support/Taps.h"

namespace ironhold {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

class Results : public testing::Test {
protected:
    /// Far from the next level, unless a test says otherwise.
    Results() { xp.totalXP = XPManager::GetXPAmountForLevel(10) + 10; }

    void Show(const char* scene) {
        before = Balance();
        SceneLoader::Load(scene);
        app.StepFrames(5);
    }

    static MatchResources Balance() {
        return {InventoryManager::WeaponResources(), InventoryManager::ColonyResources()};
    }
    MatchResources Paid() const {
        return {Balance().weaponResources - before.weaponResources, Balance().colonyResources - before.colonyResources};
    }

    // Expects an ad to be up already as the front modal dialog, and runs time until it closes by
    // itself. A failed ASSERT here leaves this helper but not the test that called it.
    void WatchAd() {
        ASSERT_TRUE(DialogQueue::Modal().Front());
        ASSERT_TRUE(app.StepUntil([] { return !DialogQueue::Modal().Front(); }));
        app.StepFrames(2);
    }

    void PressInteract() {
        Input::Inject(KeyEvent{"space", true});
        Input::Inject(KeyEvent{"space", false});
        app.StepFrames(5);
    }

    /// What the levels after `from` up to `to` pay of each resource: 200 times each new level.
    static int LevelUpRewards(int from, int to) {
        constexpr std::int64_t rewardPerLevel = 200;
        std::int64_t sum = 0;
        for (int level = from + 1; level <= to; ++level)
            sum += rewardPerLevel * level;
        return static_cast<int>(sum);
    }

    GameApp app;
    XPData& xp = XPManager::Instance()->xpData;
    MatchResources before;
};

TEST_F(Results, AnEscapePaysMoreXPAndTheColonysBonusAndSavesThem) {
    for (int count = 0; count < 3; ++count)
        ColonyManager::AddColonist();
    // The results show a fifth more than these, with the fraction dropped: 10 becomes 12, and 7
    // becomes 8 rather than 8.4.
    MatchResults::AddXP(10, XPType::Loot);
    MatchResults::AddXP(7, XPType::Damage);
    // With three colonists the factor is 1.3. The 40 is first lifted to the least haul of 100,
    // which gives 130, while 250 gives 325.
    MatchResults::SetMatchResources(40, 250);
    const int xpBefore = xp.totalXP;
    Show(Scenes::exitedScene);

    EXPECT_EQ(xp.totalXP - xpBefore, 120);
    EXPECT_EQ(Paid(), (MatchResources{130, 325}));
    EXPECT_THAT(ScreenTexts(), IsSupersetOf({"12", "8", "120", "130", "325", "Colony Bonus x1.3"}));
    EXPECT_EQ(MatchResults::GetTotalXP(), 0);

    const MatchResources balance = Balance();
    // A second app on the same data directory stands in for a restart, so it sees just what the
    // results screen saved.
    const GameApp nextRun{Managers::Standing, app.DataDirectory()};
    EXPECT_EQ(Balance(), balance);
    EXPECT_EQ(XPManager::GetMatchesPlayed(), 1);
}

TEST_F(Results, TalliesStopAtTheirEndsAndNeverFallBelowNothing) {
    constexpr int most = std::numeric_limits<int>::max();
    for (const XPType type : {XPType::Loot, XPType::Damage, XPType::Damage, XPType::Execution})
        MatchResults::AddXP(most, type);
    // A negative amount is ignored. Had it been added, loot would be back at 0 rather than at the
    // limit.
    MatchResults::AddXP(-most, XPType::Loot);
    MatchResults::SetMatchResources(most, -5);
    EXPECT_EQ(MatchResults::GetMatchXP(), (MatchXP{most, most, most}));
    EXPECT_EQ(MatchResults::GetTotalXP(), most);
    const int startLevel = XPManager::GetLevel();
    Show(Scenes::exitedScene);

    EXPECT_EQ(xp.totalXP, most);
    // The weapon balance is cut off at the limit and no longer tells what was paid, so the level
    // rewards are worked out from the colony side, where the -5 counted as the least haul.
    EXPECT_EQ(Balance().weaponResources, most);
    // All the levels up to the last that an `int` of XP reaches, and the least haul.
    const int levelRewards = Paid().colonyResources - MatchResultsExitedUI::resourceMinimum;
    EXPECT_EQ(levelRewards, LevelUpRewards(startLevel, XPManager::GetLevelForXP(most)));

    // A save that was written before the tallies stopped at their ends may hold what wrapped round.
    XPManager::Instance()->Load({.totalXP = -2'100'000'000, .matchesPlayed = -1});
    EXPECT_EQ(XPManager::GetXP(), 0);
    EXPECT_EQ(XPManager::GetMatchesPlayed(), 0);
    InventoryData wrapped;
    wrapped.weaponResources = -7;
    wrapped.colonyResources = std::numeric_limits<int>::min();
    InventoryManager::Instance()->Load(wrapped);
    EXPECT_EQ(Balance(), MatchResources{});
}

TEST_F(Results, ACompanionWhoFellIsNamedOnTheResultsAndOnceAtHome) {
    ColonyManager::UpdateCompanion(ColonyManager::AddColonist());
    const std::string name = ColonyManager::GetCompanion()->name;
    ColonyManager::LoseCompanionOnRaid();
    EXPECT_EQ(ColonyManager::GetColonistCount(), 0);
    Show(Scenes::exitedScene);
    EXPECT_THAT(ScreenTexts(), Contains(name + " fell on the raid"));

    TapText(app, "Continue");
    ASSERT_TRUE(app.StepUntil(Scenes::IsAtColony, 2));
    const std::string banner = name + " Died On The Raid";
    // Value turns the matcher into a plain bool, so polling for the banner records no failure
    // while it is still absent.
    EXPECT_TRUE(app.StepUntil([&] { return testing::Value(ScreenTexts(), Contains(banner)); }, 15));
    EXPECT_EQ(ColonyManager::GetFallenCompanionName(), "");

    MatchResults::SetMatchResources(0, 0);
    Show(Scenes::deathScene);
    EXPECT_THAT(ScreenTexts(), Not(Contains(testing::HasSubstr("fell on the raid"))));
}

TEST_F(Results, EveryLevelGainedPaysAndThePanelSumsThemUp) {
    xp.totalXP = XPManager::GetXPAmountForLevel(2) + 10;
    MatchResults::AddXP(XPManager::GetXPAmountForLevel(4) - xp.totalXP, XPType::Execution);
    Show(Scenes::deathScene);

    // Level 3 pays 3 x 200 = 600 and level 4 pays 800, so 1400 of each resource. This death adds
    // no haul on top.
    EXPECT_EQ(Paid(), (MatchResources{1400, 1400}));
    EXPECT_EQ(GameApp::CountEvents("level_up"), 2);
    EXPECT_THAT(ScreenTexts(), IsSupersetOf({"Level 4", "1400", "1400"}));
    TapText(app, "Next");
    TapText(app, "Continue");
    EXPECT_TRUE(app.StepUntil(Scenes::IsAtColony, 1));
}

TEST_F(Results, AGamepadAloneGetsFromALevelUpToTheColony) {
    xp.totalXP = XPManager::GetXPAmountForLevel(2) + 10;
    MatchResults::AddXP(XPManager::GetXPAmountForLevel(3) - xp.totalXP, XPType::Execution);
    Show(Scenes::deathScene);
    PadTo(app, "Next");
    PressPad(app, "buttonSouth");
    EXPECT_THAT(ScreenTexts(), testing::Not(testing::Contains("Next")));
    PadTo(app, "Continue");
    PressPad(app, "buttonSouth");
    EXPECT_TRUE(app.StepUntil(Scenes::IsAtColony, 1));
}

TEST_F(Results, TheOfferPaysOnceAndOnlyForItsOwnAdWatchedToTheEnd) {
    xp.matchesPlayed = 1;
    const RewardTier tier = XPManager::GetRewardTierAmount();
    Show(Scenes::deathScene);

    TapText(app, "Store");
    app.StepFrames(2);
    Tap(app, *World::Find<StorePage>()->rewardedAdButton);
    WatchAd();
    const MatchResultsUI& results = *World::Find<MatchResultsUI>();
    // The results screen offers an ad too, and the one just watched in the store must not count
    // for it.
    EXPECT_FALSE(results.rewardedAdCompleted);
    World::Find<StorePage>()->CloseStorePage();
    // Taken afresh, so that whatever the store's ad paid is not credited to the offer.
    before = Balance();

    // Waits for the next ad to be ready, then starts it from the offer. The caller decides whether
    // it is skipped or watched.
    const auto accept = [&] {
        ASSERT_TRUE(app.StepUntil([] { return Ads::Get().IsRewardedAdReady(); }, 30));
        app.StepFrames(2);
        TapText(app, "Watch ad");
        app.StepFrames(2);
    };
    accept();
    TapText(app, "Skip");
    app.StepFrames(2);
    EXPECT_EQ(Paid(), MatchResources{});

    accept();
    // Pressed while the ad is up. WatchAd then asserts that the ad is still there, so a key press
    // that closed it would fail the test.
    PressInteract();
    WatchAd();
    EXPECT_EQ(Paid(), (MatchResources{tier.weaponResources, tier.colonyResources}));
    EXPECT_FALSE(TryTap(app, *results.rewardButton));

    // No interstitial after that.
    PressInteract();
    EXPECT_TRUE(Scenes::IsAtColony());
}

TEST_F(Results, TheFifthRaidAsksForARatingAndShowsAnInterstitial) {
    xp.matchesPlayed = 4;
    Show(Scenes::exitedScene);
    EXPECT_EQ(GameApp::CountEvents("request_rating"), 1);
    DialogQueue::Modal().Answer(0);
    app.StepFrames(2);

    TapText(app, "Continue");
    app.StepSeconds(1);
    // A second after Continue the ad still holds the player back; the colony follows once it has
    // ended.
    EXPECT_FALSE(Scenes::IsAtColony());
    EXPECT_TRUE(app.StepUntil(Scenes::IsAtColony));
    EXPECT_EQ(GameApp::CountEvents("ad_complete"), 1);
}

} // namespace
} // namespace ironhold
