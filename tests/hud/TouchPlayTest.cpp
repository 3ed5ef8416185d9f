/*
 * Plays through the touch controls in a yard with a real player, so a tap has to travel from the
 * HUD through the input actions to the player and back into the HUD's texts. The steps within a
 * test build on each other: each waits for the previous action to finish before the next tap.
 */
#include "engine/ui/Image.h"
#include "hud/bar/WeaponUISlot.h"
#include "support/PlayerYard.h"
#include "support/Taps.h"

namespace ironhold {
namespace {

using testing::Contains;

TEST(HudByTouch, ThePlayerWalksDrawsReloadsFiresAndSwitchesGunsAndSpecials) {
    PlayerYard yard;
    Player& player = yard.Host();
    PlayerUIManager& hud = yard.Hud();

    Swipe(yard, {200, 200}, {200, 400}, 60);
    EXPECT_GT(player.Position().z, 1);

    Tap(yard, *hud.primaryWeapon);
    yard.StepSeconds(2);
    Tap(yard, *hud.reloadButton);
    yard.StepSeconds(3);
    EXPECT_THAT(ScreenTexts(), Contains("30/30"));
    Tap(yard, *hud.fireButton);
    yard.StepSeconds(2);
    ASSERT_TRUE(player.equippedGun);
    // The number of shots in one tap is not fixed here, so the count is read from the gun and then
    // looked for on screen.
    const int rounds = player.equippedGun->magazine->ammoCount;
    EXPECT_LT(rounds, 30);
    EXPECT_THAT(ScreenTexts(), Contains(fmt::format("{}/30", rounds)));

    Tap(yard, *hud.secondaryWeapon);
    yard.StepSeconds(3);
    EXPECT_EQ(player.equippedGun->GetName(), "Shotgun");
    EXPECT_EQ(hud.primaryWeapon->nameText->text, "Shotgun");
    // The first gun is no longer in hand, but its slot still shows the rounds it was left with.
    EXPECT_THAT(ScreenTexts(), Contains(fmt::format("{}/30", rounds)));

    for (const int special : {Player::stealth, Player::deadeye, Player::berserk}) {
        Tap(yard, *hud.GetObject().FindDescendant("NextSpecial"));
        yard.StepFrames(2);
        EXPECT_EQ(player.special, special);
    }
}

TEST(HudByTouch, AnEnemyIsExecutedFromThePromptWithNoGunInHand) {
    PlayerYard yard;
    Player& player = yard.Host();
    Human& enemy = yard.AddBystander(player.Position() + Axis::forward);
    yard.Hurt(enemy, 100);
    ASSERT_TRUE(yard.StepUntil([&] { return static_cast<bool>(player.executionTarget); }));
    TapText(yard, "Execute");
    // Value tests the matcher without recording a failure, which allows polling until the text
    // appears.
    EXPECT_TRUE(yard.StepUntil([] { return testing::Value(ScreenTexts(), Contains("Executed!")); }, 3));
    // This matches whole texts, so "Executed!" does not count as the prompt.
    EXPECT_THAT(ScreenTexts(), testing::Not(Contains("Execute")));
}

} // namespace
} // namespace ironhold
