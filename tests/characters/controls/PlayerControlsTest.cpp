/*
 * Checks that keys, touch, mouse and gamepad move, turn and arm the player as intended. Raw input
 * events or the yard's key helpers go in, time is stepped, and the outcome is read from the
 * player's position, heading, gun and target or from the HUD's captions. Third person and the view
 * from above have different rules, and v changes between them. Headings are in degrees, with 0
 * along z and 90 along x.
 */
#include "core/util/LayerMasks.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/ui/Element.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hud/PlayerUIManager.h"
#include "support/PlayerYard.h"
#include "support/Taps.h"

namespace ironhold {
namespace {

/// On the aim controls, and clear of every button.
constexpr Vec2 aimSpot{820, 400};

struct PlayerControls : testing::Test {
    float Heading() const { return PlayerYard::HeadingOf(player); }

    PlayerYard app;
    Player& player = app.Host();
};

TEST_F(PlayerControls, MovesAtOnceAlongItsFacingInThirdPersonAndAlongTheScreenFromAbove) {
    // Turned to face along x, so that moving by facing and moving by the screen give different
    // directions.
    player.SetRotation(AngleAxis(90, Axis::up));
    app.Hold("w", 0.25f);
    EXPECT_GT(player.Position().x, 0.7f);
    EXPECT_NEAR(player.Position().z, 0, 0.05f);

    app.Press("v", 0.5f);
    const Vec3 start = player.Position();
    app.Hold("w", 1);
    // Allows a short time for coming to a halt; after that the player may hardly move any more.
    app.StepSeconds(0.3f);
    const Vec3 end = player.Position();
    EXPECT_GT(end.z - start.z, 3);
    EXPECT_NEAR(end.x, start.x, 0.2f);
    app.StepSeconds(1);
    EXPECT_LT(glm::distance(player.Position(), end), 0.05f);
}

TEST_F(PlayerControls, ThirdPersonTurnsByDragAndKeysButNotByTheMouse) {
    // One report of four units is worth 12 degrees, and none is worth more than 24.
    for (const auto& [pixels, degrees] : {std::pair{4.0f, 12.0f}, {-20.0f, -24.0f}}) {
        const float before = Heading();
        Swipe(app, aimSpot, aimSpot + Vec2{pixels, 0}, 1);
        app.StepSeconds(1.5f);
        EXPECT_NEAR(Heading() - before, degrees, 0.2f);
    }

    const float before = Heading();
    // Far from the middle of the screen, where a view that followed the cursor would clearly turn.
    Input::Inject(MouseMoveEvent{{1200, 360}});
    app.StepSeconds(0.5f);
    EXPECT_NEAR(Heading(), before, 0.1f);

    app.Hold("e", 0.6f);
    const float released = Heading();
    app.StepSeconds(1);
    EXPECT_GT(released - before, 45);
    // The turn must end with the key and not glide on.
    EXPECT_NEAR(Heading(), released, 1);
}

TEST_F(PlayerControls, ASwipeTurnsByTheSameAngleAtAnyFrameRate) {
    // The finger covers 150 pixels in one second at any frame rate, and only the number of reports
    // differs. At 30 frames a second there are steps of 5 pixels; at 120 with every second frame
    // reporting, steps of 2.5.
    const auto turnBySwipe = [&](int framesPerSecond, int framesPerReport) {
        const float before = Heading();
        const float frameSeconds = 1.0f / static_cast<float>(framesPerSecond);
        // Runs one frame past the second, so that the last position is the full 150 pixels.
        for (int frame = 0; frame <= framesPerSecond; ++frame) {
            const Vec2 finger = aimSpot + Vec2{150 * frameSeconds * static_cast<float>(frame), 0};
            if (frame % framesPerReport == 0)
                Input::Inject(TouchEvent{0, frame == 0 ? PointerPhase::Down : PointerPhase::Move, finger});
            app.Step(frameSeconds);
        }
        Input::Inject(TouchEvent{0, PointerPhase::Up, aimSpot + Vec2{150, 0}});
        app.StepSeconds(1);
        // Folds the difference into -180 to 180 degrees, so that passing the point where headings
        // wrap does not matter.
        return std::remainder(Heading() - before, 360.0f);
    };
    const float usual = turnBySwipe(60, 1);
    EXPECT_GT(usual, 45);
    EXPECT_NEAR(turnBySwipe(30, 1), usual, 3);
    EXPECT_NEAR(turnBySwipe(120, 1), usual, 3);
    EXPECT_NEAR(turnBySwipe(120, 2), usual, 3);
}

TEST_F(PlayerControls, TopDownFacesTheFloatingStickOrTheCursor) {
    app.Press("v", 2);
    // Only the direction of the push counts, not its length: 10 right and 10 down gives 135
    // degrees, though it is far shorter than the others.
    for (const auto& [push, heading] : {std::pair{Vec2{90, 0}, 90.0f}, {{-60, 60}, -45.0f}, {{10, -10}, 135.0f}}) {
        Input::Inject(TouchEvent{0, PointerPhase::Down, aimSpot});
        Input::Inject(TouchEvent{0, PointerPhase::Move, aimSpot + push});
        app.StepSeconds(0.2f);
        Input::Inject(TouchEvent{0, PointerPhase::Up, aimSpot + push});
        // The heading must stay after the finger has lifted.
        app.StepSeconds(1);
        EXPECT_NEAR(Heading(), heading, 0.5f);
    }

    app.Press("r");
    for (const auto& [chest, heading] : {std::pair{Vec3{6, 1, 0}, 90.0f}, {{-7, 1, 7}, -45.0f}, {{3, 1, -3}, 135.0f}}) {
        for (int frame = 0; frame < 90; ++frame) {
            // Worked out anew each frame, because the pixel for a fixed point shifts whenever the
            // camera moves.
            Input::Inject(MouseMoveEvent{Vec2{Camera::Main()->WorldToScreen(chest)}});
            app.StepFrames();
        }
        EXPECT_NEAR(Heading(), heading, 0.5f);
    }
}

TEST_F(PlayerControls, DrawsSwitchesFiresAndReloads) {
    app.Press("2", 1);
    ASSERT_TRUE(player.equippedGun);
    EXPECT_EQ(player.equippedGun->holster, Holsters::LeftShoulder);
    // These two clicks come without a pause, and the left shoulder's gun must still be the one in
    // hand afterwards.
    Input::SendClick("<Touch>/weapon1");
    Input::SendClick("<Touch>/weapon3");
    app.StepSeconds(1);
    EXPECT_EQ(*player.equippedHolster, Holsters::LeftShoulder);
    Input::SendClick("<Touch>/weapon2");
    app.StepSeconds(1);
    ASSERT_EQ(player.equippedGun->holster, Holsters::RightShoulder);

    // A click fires wherever the cursor is, also over the touch sticks of either half, and over the buttons that a
    // mouse and keys have no need of.
    const Human& enemy = app.AddBystander({0, 0, 6}, 1000);
    // Finds a button's place on the screen, so the test keeps aiming at it if the layout changes.
    const auto middleOf = [](const Ref<Image>& button) {
        return button->GetObject().Get<Element>()->ScreenRect().Center();
    };
    PlayerUIManager& hud = PlayerYard::Hud();
    for (const Vec2& cursor : {aimSpot, Vec2{400, 400}, middleOf(hud.reloadButton), middleOf(hud.fireButton)}) {
        // Read anew for each cursor, since the shot before has lowered both numbers.
        const int loaded = player.equippedGun->magazine->ammoCount;
        const int health = enemy.stats.health;
        Input::Inject(MouseButtonEvent{MouseButton::Left, true, cursor});
        Input::Inject(MouseButtonEvent{MouseButton::Left, false, cursor});
        app.StepSeconds(1);
        EXPECT_LT(enemy.stats.health, health) << cursor.x << ", " << cursor.y;
        // A click on the reload button must fire and not press it, so the magazine has to hold
        // less than before.
        EXPECT_LT(player.equippedGun->magazine->ammoCount, loaded) << "It did not reload";
    }

    // A copy, because reloading changes what the gun's magazine holds.
    const Magazine before = *player.equippedGun->magazine;
    app.Press("r", 1);
    EXPECT_GT(player.equippedGun->magazine->ammoCount, before.ammoCount);
    app.Press("t", 1);
    EXPECT_FALSE(player.equippedGun);

    app.Press("f12");
    EXPECT_EQ(Display::Requested().lastCapture.filename(), "Screenshot.png");
}

// A raid starts with the gun put away, and its key puts it away again: a pull then fires nothing, and says how to
// draw the gun.
TEST_F(PlayerControls, APullWithTheGunPutAwaySaysHowToDrawIt) {
    const Human& enemy = app.AddBystander({0, 0, 6}, 1000);
    const Text& caption = *PlayerYard::Hud().holsteredShotText;
    const auto click = [&] {
        Input::Inject(MouseButtonEvent{MouseButton::Left, true, aimSpot});
        Input::Inject(MouseButtonEvent{MouseButton::Left, false, aimSpot});
        app.StepSeconds(0.3f);
    };
    // In the second round T puts away the gun that the first round left drawn, so both ways of
    // having no gun in hand are covered.
    for (const char* before : {"", "t"}) {
        if (*before) {
            app.Press(before, 1);
            app.StepSeconds(2);
        }
        ASSERT_FALSE(player.equippedGun) << before;
        const int health = enemy.stats.health;
        click();
        EXPECT_FALSE(player.equippedGun) << before;
        EXPECT_EQ(enemy.stats.health, health) << before;
        EXPECT_TRUE(caption.GetObject().IsActiveInHierarchy()) << before;
        EXPECT_EQ(caption.text, "Draw your gun first: T") << before;
        // With the gun drawn, the same click must hit. That proves the enemy was in the line of
        // fire and only the missing gun stopped the first pull.
        app.Press("t", 1);
        click();
        EXPECT_LT(enemy.stats.health, health) << before;
    }
}

TEST_F(PlayerControls, APullThatAWallRefusesSaysSo) {
    app.Press("t", 1);
    const Text& caption = *PlayerYard::Hud().blockedShotText;
    const int loaded = player.equippedGun->magazine->ammoCount;
    // A shot in the open comes first, to show that the caption is not there without a wall and
    // that the gun does fire.
    app.Press("leftCtrl", 0.2f);
    EXPECT_FALSE(caption.GetObject().IsActiveInHierarchy()) << "in the open";
    EXPECT_LT(player.equippedGun->magazine->ammoCount, loaded);

    Object& wall = Object::Create("Wall");
    wall.SetLayer(LayerMasks::buildingsLayer);
    // Stands 0.7 units in front of the player and reaches from the ground to a height of 3, as its
    // middle is 1.5 up.
    wall.SetPosition(player.Position() + player.GetObject().Forward() * 0.7f + Axis::up * 1.5f);
    wall.SetRotation(player.GetObject().Rotation());
    wall.Add<BoxCollider>(Vec3{4, 3, 0.1f}).AsStatic();
    app.StepSeconds(1);
    const int before = player.equippedGun->magazine->ammoCount;
    app.Press("leftCtrl", 0.2f);
    EXPECT_TRUE(caption.GetObject().IsActiveInHierarchy());
    // A refused pull must not cost a round.
    EXPECT_EQ(player.equippedGun->magazine->ammoCount, before);
}

TEST_F(PlayerControls, AGamepadMovesTurnsHealsAndThrows) {
    // Holds a control for half a second, lets it go with a zero value and waits for the effect to
    // finish. The default value serves both as a pressed button and as a stick pushed right.
    const auto push = [&](const char* control, Vec2 value = {1, 0}) {
        Input::Inject(GamepadEvent{control, value});
        app.StepSeconds(0.5f);
        Input::Inject(GamepadEvent{control, {}});
        app.StepSeconds(1.5f);
    };
    const InventoryManager& inventory = *InventoryManager::Instance();
    // Healing and throwing need something to use, and the low health below leaves room for the
    // bandage to show.
    player.LootConsumable(inventory.GetKind<ConsumableData>("Bandage")->CreateCraftedItem());
    player.LootExplosive(inventory.GetKind<ExplosiveData>("Grenade")->CreateCraftedItem());
    player.stats.health = 10;

    push("leftStick", {0, 1});
    EXPECT_GT(player.Position().z, 2);
    push("rightStick");
    EXPECT_NEAR(Heading(), 95, 10);
    push("leftShoulder");
    EXPECT_GT(player.stats.health, 10);
    // Checked just before the throw, so that the grenade cannot have been used up by an earlier
    // control.
    ASSERT_TRUE(player.HasExplosive());
    push("rightShoulder");
    EXPECT_FALSE(player.HasExplosive());
}

TEST_F(PlayerControls, AimAssistHoldsATargetAndLetsGoOfItWhenThePlayerTurnsAway) {
    app.Press("t", 1);
    // So close that the ray ahead still finds it well after the angle has grown too wide.
    Human& enemy = app.AddBystander({0.2f, 0, 3});
    app.StepSeconds(0.5f);
    EXPECT_EQ(player.target, &enemy);
    // Turns the player well away from the enemy, which must give up the target even though the
    // enemy is still near.
    app.Hold("e", 1.2f);
    EXPECT_FALSE(player.target);
    EXPECT_GT(std::abs(Heading()), 60);

    player.UpdateRotation({});
    ASSERT_TRUE(app.StepUntil([&] { return player.target == &enemy; }));
    for (int frame = 0; frame < 60; ++frame) {
        // Leads the enemy from about 4 to about 18 degrees off the starting heading. The player
        // has to follow it past 12 degrees without any turning input.
        enemy.GetObject().SetPosition(Lerp(Vec3{0.2f, 0, 3}, Vec3{2, 0, 6}, static_cast<float>(frame) / 60));
        app.StepFrames();
    }
    EXPECT_EQ(player.target, &enemy);
    EXPECT_GT(Heading(), 12);

    // Placed halfway between the player and the enemy at 2, 0, 6, so that it blocks the line
    // between them.
    Object& rock = Instantiate(
        [](Object& object) {
            object.Add<BoxCollider>(Vec3{4, 5, 0.2f}).AsStatic();
        },
        {.position = Vec3{1, 0, 3}});
    app.StepSeconds(0.2f);
    EXPECT_FALSE(player.target);
    // The target must come back by itself once the view is clear, so the rock alone was the cause
    // of losing it.
    rock.Destroy();
    ASSERT_TRUE(app.StepUntil([&] { return player.target == &enemy; }));

    PlayerYard::Hurt(enemy, 100);
    app.StepSeconds(0.2f);
    EXPECT_FALSE(player.target);
    // Letting go of the target must also leave the turning speed at 8, or later turns would feel
    // different.
    EXPECT_EQ(player.rotationSpeed, 8);
}

} // namespace
} // namespace ironhold
