/*
 * Checks the colony's rules on a fresh game for each test, mostly without loading the hub. The
 * tests call ColonyManager, then read the outcome from the live roster, the balance, the event log
 * or the texts on screen. Time is moved by skipping the wall clock, and frames are stepped only
 * where an announcement has to appear. The companion counts as a colonist but is kept outside the
 * roster, which several expectations rely on.
 */
#include "colony/Hub.h"

namespace ironhold {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

struct ColonyManagerTest : testing::Test {
    GameApp app;
    // A reference, so it follows later changes. It stands after `app` because members are built in
    // the order they are declared, and the game must exist before its live data is bound.
    std::vector<SharedColonist>& roster = ColonyData::Live().colonists;
};

TEST_F(ColonyManagerTest, CostAndBonusGrowWithTheColonyAndItsCompanion) {
    struct Case {
        int colonists, cost, percentage;
    };
    for (const Case& expected : {Case{0, 1800, 0}, {1, 1800, 10}, {2, 2400, 20}, {3, 3200, 30}, {9, 8000, 90}}) {
        // Each newcomer becomes the companion and sends the one before back to the roster. The
        // count includes the companion, or this loop would not end.
        while (ColonyManager::GetColonistCount() < expected.colonists)
            ColonyManager::UpdateCompanion(ColonyManager::AddColonist());
        EXPECT_EQ(ColonyManager::GetRecruitCost(), expected.cost);
        EXPECT_EQ(ColonyManager::GetColonyBonusPercentage(), expected.percentage);
    }
    // Nine colonists at 10 percent each: 1 + 90 / 100.
    EXPECT_FLOAT_EQ(ColonyManager::GetColonyBonus(), 1.9f);
}

TEST_F(ColonyManagerTest, RecruitingAndHealingArePaidInFullOrNotAtAll) {
    // One short of the 1800 that the first colonist costs.
    SetBalance(ResourceType::Colony, 1799);
    EXPECT_FALSE(ColonyManager::RecruitColonist());
    EXPECT_FALSE(ColonyManager::RecruitColonistTutorial());
    EXPECT_THAT(app.TakeErrors(), ElementsAre("Error recruiting tutorial colonist"));
    EXPECT_EQ(app.CountEvents("spend_virtual_currency"), 0);

    InventoryManager::AddColonyResources(100);
    const SharedColonist recruit = ColonyManager::RecruitColonistTutorial();
    ASSERT_THAT(roster, ElementsAre(recruit));
    // 1799 + 100 - 1800 = 99, which is then one short of the 100 that a heal takes.
    EXPECT_EQ(InventoryManager::ColonyResources(), 99);
    EXPECT_EQ(app.CountEvents("spend_virtual_currency"), 1);

    ColonyManager::HealColonist(*recruit);
    EXPECT_EQ(recruit->health, 52);
    InventoryManager::AddColonyResources(1);
    ColonyManager::HealColonist(*recruit);
    EXPECT_EQ(recruit->health, 72);
    EXPECT_EQ(InventoryManager::ColonyResources(), 0);
}

TEST_F(ColonyManagerTest, EachHourTakesItsTollOnceHoweverOftenItIsAsked) {
    const SharedColonist colonist = ColonyManager::AddColonist();
    // The visits fall 29:40, 29:50, 30:20 and 30:50 after the start, to the nearest hour 30, 30,
    // 30 and 31, so only the fourth costs a point more. Were the time counted afresh from each
    // call, short visits would distort the toll. The last absence exceeds the 41 points left, and
    // health stops at 0.
    const std::pair<std::chrono::minutes, int> visits[]{
        {29h + 40min, 42}, {10min, 42}, {30min, 42}, {30min, 41}, {99h, 0}};
    for (const auto& [absence, health] : visits) {
        Time::SkipWallClock(absence);
        colonist->UpdateHealth();
        EXPECT_EQ(colonist->health, health);
    }
}

TEST_F(ColonyManagerTest, TheCompanionLeavesTheRosterAndReturnsToItsHead) {
    const SharedColonist a = ColonyManager::AddColonist();
    const SharedColonist b = ColonyManager::AddColonist();
    const SharedColonist c = ColonyManager::AddColonist();

    ColonyManager::UpdateCompanion(c);
    // Index 0 is the companion and the roster follows from 1, so three colonists end at index 2
    // and index 3 gives null.
    EXPECT_EQ(ColonyManager::GetColonistAtIndex(0), c);
    EXPECT_EQ(ColonyManager::GetColonistAtIndex(2), b);
    EXPECT_FALSE(ColonyManager::GetColonistAtIndex(3));

    ColonyManager::UpdateCompanion(b);
    EXPECT_EQ(ColonyManager::GetCompanion(), b);
    EXPECT_THAT(roster, ElementsAre(c, a));

    // Choosing the present companion again dismisses it.
    ColonyManager::UpdateCompanion(b);
    EXPECT_FALSE(ColonyManager::GetCompanion());
    EXPECT_THAT(roster, ElementsAre(b, c, a));

    // The copy has another address and another health, so removal has to recognise the colonist by
    // something else.
    ColonistData copy = *c;
    copy.health = 3;
    ColonyManager::RemoveColonist(copy);
    EXPECT_THAT(roster, ElementsAre(b, a));
}

TEST_F(ColonyManagerTest, TheFirstSuppliesAreAnnouncedUnderTheNameThatThePlayerGave) {
    const SharedColonist colonist = ColonyManager::AddColonist();
    colonist->name = "Renamed";
    ColonyManager::OnColonistCreated(*colonist);
    Time::SkipWallClock(25h);
    app.StepSeconds(2);
    EXPECT_THAT(ScreenTexts(), testing::Contains("Renamed Brought Back Supplies"));
}

TEST_F(ColonyManagerTest, NobodyIsAskedToHealTheDead) {
    const SharedColonist colonist = ColonyManager::AddColonist();
    ColonyManager::OnColonistCreated(*colonist);
    ColonyManager::RemoveColonist(*colonist);
    Time::SkipWallClock(50h);
    const auto reminded = [&] {
        return testing::Value(ScreenTexts(), testing::Contains(colonist->name + " Needs Your Help"));
    };
    EXPECT_FALSE(app.StepUntil(reminded, 20));
}

TEST_F(ColonyManagerTest, EveryTripBringsResourcesOrAnItemAndOnlyResourcesOnceTheArmoryIsFull) {
    const InventoryManager& inventory = *InventoryManager::Instance();
    const SharedColonist colonist = ColonyManager::AddColonist();
    const auto countItems = [&] {
        return inventory.GetCraftedGunCount() + inventory.GetCraftedArmorCount() +
               inventory.GetCraftedExplosiveCount() + inventory.GetCraftedConsumableCount();
    };
    for (int trip = 0; trip < 500; ++trip) {
        const int items = countItems();
        const int resources = InventoryManager::ColonyResources();
        ColonyManager::OnColonistReturnLoot(*colonist);
        // Exactly one of the two must grow on each trip: both or neither fails.
        ASSERT_NE(countItems() > items, InventoryManager::ColonyResources() > resources);
    }
    // Shows that the gun slots did fill up within the 500 trips, so the loop also covered trips
    // with no room for guns.
    EXPECT_FALSE(inventory.HasArmoryGunSlots());
}

} // namespace
} // namespace ironhold
