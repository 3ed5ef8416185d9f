/*
 * Tests single HUD widgets, each built on a bare screen without the HUD around it. A test gives a
 * widget new values, often while an earlier animation is still running, and steps the app to
 * moments during and after it. The common rule is that the latest values win, however many changes
 * overlap.
 */
#include "engine/ui/Ui.h"
#include "hud/widgets/FillBar.h"
#include "hud/widgets/PromptUI.h"
#include "hud/widgets/ResourceHolder.h"
#include "hud/widgets/ResourcesAddedUI.h"
#include "items/records/ItemData.h"
#include "support/GameApp.h"
#include "support/Taps.h"

namespace ironhold {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

class HudWidgets : public testing::Test {
protected:
    // Has to come before the screen, whose object is created in the running app.
    GameApp app;
    Ui screen = Ui::Screen(Object::Create("Screen"));
};

TEST_F(HudWidgets, ABarGlidesToTheLatestValueOfItsRange) {
    FillBar& bar = FillBar::Build(screen, Color{});
    bar.SetBarFill(0, 100, 100);
    app.StepSeconds(0.6f);
    EXPECT_NEAR(bar.bar->fillAmount, 0.75f, 0.02f);
    // The arguments are the lowest, highest and current value: 300 lies halfway between 200 and
    // 400, so the bar ends at 0.5.
    bar.SetBarFill(200, 400, 300);
    app.StepSeconds(1.3f);
    EXPECT_FLOAT_EQ(bar.bar->fillAmount, 0.5f);
}

TEST_F(HudWidgets, ACounterFoldsInTheDifference) {
    // A first amount on top of zero and an unchanged amount appear without a fold. The other two
    // show their difference beside the old total for about three seconds and then merge into it.
    for (const auto& [before, change] : {std::pair{0, ""}, {150, ""}, {100, "+50"}, {200, "-50"}}) {
        ResourceHolder& counter = ResourceHolder::Build(screen, ResourceType::Weapon);
        counter.SetResources(before);
        counter.UpdateResources(150);
        app.StepSeconds(3);
        EXPECT_EQ(counter.foldingText->text, change);
        // An empty change begins with the terminating zero, so the test is false and the new total
        // is expected already.
        EXPECT_EQ(counter.valueText->text, std::to_string(*change ? before : 150));
        app.StepSeconds(0.3f);
        EXPECT_EQ(counter.valueText->text, "150");
        EXPECT_EQ(counter.foldingText->color.a, 0);
    }
}

TEST_F(HudWidgets, AFoldEndsOnTheLatestTotalHoweverThatWasGiven) {
    ResourceHolder& counter = ResourceHolder::Build(screen, ResourceType::Colony);
    counter.AddResources(10, 10);
    app.StepSeconds(1);
    // The second change arrives during the first. The label shows the latest difference, 5, and
    // not the sum of both.
    counter.AddResources(5, 15);
    EXPECT_EQ(counter.foldingText->text, "+5");
    app.StepSeconds(2.3f);
    EXPECT_EQ(counter.resourceAmount, 15);

    // Spending and getting it back within one fold.
    counter.UpdateResources(5);
    counter.UpdateResources(15);
    app.StepSeconds(3.3f);
    EXPECT_EQ(counter.valueText->text, "15");
}

TEST_F(HudWidgets, TheRewardPanelHidesItselfFourSecondsAfterItsLatestReward) {
    ResourcesAddedUI& panel = ResourcesAddedUI::Build(screen);
    panel.AddedResources(100, 200, 10, 20, true);
    app.StepSeconds(4.5f);
    EXPECT_THAT(ScreenTexts(), IsSupersetOf({"110", "220"}));

    // Restarts the time the panel stays open and replaces the resource rows: 8.4 seconds after the
    // first reward it still shows, with nothing but XP, where 50 and 900 make 950.
    panel.AddedXP(50, 900, 0, 2, true);
    app.StepSeconds(3.9f);
    EXPECT_THAT(ScreenTexts(), testing::UnorderedElementsAre("XP", "950", "Level 0", "Level 2"));
    app.StepSeconds(1.2f);
    EXPECT_FALSE(panel.GetObject().IsActiveSelf());
}

TEST_F(HudWidgets, TheCardClosesOnceAndCanOpenAgainWhileItIsClosing) {
    PromptUI& card = PromptUI::Build(screen);
    int closes = 0;
    card.Init({&app.owner, [&] { ++closes; }});
    card.ShowItemPrompt("Found", ArmorData{1, "HeavyArmor"});
    app.StepSeconds(1.5f);
    EXPECT_THAT(ScreenTexts(), IsSupersetOf({"Found", "Heavy Armor"}));

    Tap(app, *card.closeButton);
    // The card is still on screen while it closes, but its button no longer responds, so the
    // callback runs once.
    EXPECT_FALSE(TryTap(app, *card.closeButton));
    EXPECT_EQ(closes, 1);

    // Opening during the closing animation has to cancel it, or the card would vanish with the new
    // content.
    card.ShowResourcesPrompt("Supplies", 30, 40);
    app.StepSeconds(1.5f);
    EXPECT_THAT(ScreenTexts(), IsSupersetOf({"Supplies", "30", "40"}));
    EXPECT_THAT(ScreenTexts(), Not(Contains("Heavy Armor")));
    Tap(app, *card.closeButton);
    app.StepSeconds(0.5f);
    EXPECT_FALSE(card.GetObject().IsActiveSelf());
}

} // namespace
} // namespace ironhold
