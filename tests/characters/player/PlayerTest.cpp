/*
 * Plays situations of a raid mostly through the keys and clicks a player has, and checks what the
 * player, the HUD and the match results make of them. The fixture hosts one local player in a
 * yard, and its helpers add crates and exits or bring the player down, then step a moment so that
 * this is noticed. Fields such as nearbyLoot, nearbyTable and executionTarget tell what the next
 * key will act on. HasInput tells whether the player has the controls, and many tests turn on
 * these coming back at the right time and no sooner. The last tests leave the fixture for a server
 * with two clients and for the whole app.
 */
#include "ai/Raider.h"
#include "characters/camera/PlayerCamera.h"
#include "core/util/LayerMasks.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Highlight.h"
#include "engine/render/MeshRenderer.h"
#include "hud/InteractUI.h"
#include "hud/widgets/HitMarkers.h"
#include "items/progression/XPManager.h"
#include "raid/exits/Exit.h"
#include "raid/loot/Loot.h"
#include "raid/prompts/RevivePromptUI.h"
#include "raid/results/MatchResults.h"
#include "screens/tables/Table.h"
#include "support/PlayerYard.h"
#include "support/Raids.h"
#include "support/Taps.h"
#include "support/TestNetwork.h"

namespace ironhold {
namespace {

// A spot 1.2 ahead of the player, who starts at the origin. Negated, it gives another one just as
// near behind, so two things can be in reach at once.
constexpr Vec3 withinReach{0, 0, 1.2f};

struct PlayerTest : testing::Test {
    Loot& AddCrate(Vec3 position, const LootValues& values) {
        Loot& crate = *app.Spawn(ItemKeys::Networked("CrateSmall"), position).Get<Loot>();
        crate.SetLootValues(values);
        // Nearness is noticed only as the world steps, and callers read nearbyLoot right after
        // this returns.
        app.StepSeconds(0.2f);
        return crate;
    }

    Exit& AddOpenExit() {
        const auto build = [](Object& object) {
            object.Add<BoxCollider>(Vec3{2, 2, 0.2f}).AsStatic();
            object.Add<Exit>(ExitData{.exitName = "Gate", .alwaysOpen = true});
        };
        Exit& exit = *Instantiate(build, {.position = -withinReach}).Get<Exit>();
        app.StepSeconds(0.2f);
        return exit;
    }

    void Fall() {
        // A chance above 1 makes sure of a fall instead of a death. The hit then takes exactly the
        // health that is left.
        player.downChance = 2;
        PlayerYard::Hurt(player, player.stats.health);
        app.StepSeconds(0.2f);
    }

    // Gives false when the time runs out, so it also serves to check that a scene has not come up
    // yet.
    bool Reaches(std::string_view scene, float seconds) {
        return app.StepUntil([&] { return World::ActiveScene().name == scene; }, seconds);
    }

    // Has to stand before the player, who is taken from it.
    PlayerYard app;
    Player& player = app.Host();
};

// Surroundings

TEST_F(PlayerTest, PicksUpTheNewestItemFirstAndForgetsOneThatHasGone) {
    const auto drop = [&](const char* name, float x) -> Ref<Item> {
        Item& item = *app.Spawn(ItemKeys::Networked(name), {x, 0.3f, 0.5f}).Get<Item>();
        // The pause after each drop makes the player notice the items one by one, so their order
        // of arrival is known.
        app.StepSeconds(0.3f);
        return item;
    };
    const Ref<Item> stolen = drop("Grenade", 0);
    drop("LightArmor", -0.5f);
    const Ref<Item> bandage = drop("Bandage", 0.5f);
    drop("HeavyArmor", 0.2f);
    EXPECT_TRUE(bandage->highlight->highlighted);
    ASSERT_EQ(player.nearbyItems.size(), 4);

    NetworkServer::Destroy(stolen->GetObject());
    // This one press clears three of the four items off the list: the grenade no longer exists,
    // the heavy armor is put on, and the light one is then passed over.
    app.Press("space", 0.5f);
    EXPECT_EQ(player.armorData->prefabName, "HeavyArmor");
    EXPECT_THAT(player.nearbyItems, testing::ElementsAre(bandage)) << "The lighter armor is no longer worth taking";
    app.Press("space", 0.5f);
    EXPECT_EQ(player.GetNextConsumable().prefabName, "Bandage");
    EXPECT_TRUE(player.nearbyItems.empty());
}

TEST_F(PlayerTest, OffersNoPickupWhileTheSameButtonWouldEndTheRaid) {
    const Object& pickupPrompt = *PlayerYard::Hud().interactUI->pickupUI;
    app.Spawn(ItemKeys::Networked("Bandage"), {0, 0.3f, 0.5f});
    // Space serves both the pickup and the way out. While the exit in reach is open the prompt has
    // to stay hidden, and closing the exit brings it back, as the bandage is still there.
    Exit& exit = AddOpenExit();
    EXPECT_FALSE(pickupPrompt.IsActiveSelf());
    exit.CloseExit();
    app.StepSeconds(0.2f);
    EXPECT_TRUE(pickupPrompt.IsActiveSelf());
}

TEST_F(PlayerTest, AHitFromOffTheScreenPointsAtTheAttacker) {
    const Human& attacker = app.AddBystander({12, 0, -12});
    player.CmdTakeDamage(5, {}, DamageType::Bullet, attacker.Identity());
    app.StepSeconds(0.2f);
    const Object& dial = PlayerYard::Hud().hitMarkers->markers.front().dial->GetObject();
    ASSERT_TRUE(dial.IsActiveSelf());
    // The attacker is as far to the right as behind, so the dial has to point at 45 degrees, down
    // and to the right, within 2 degrees.
    EXPECT_LT(Angle(dial.Rotation() * Axis::up, Vec3{1, -1, 0}), 2) << "Down the screen and to the right";
    app.StepSeconds(2);
    EXPECT_FALSE(dial.IsActiveSelf());
}

TEST_F(PlayerTest, LootsForXPAndIsNotHeldUpByACrateThatAnotherHasEmptied) {
    Loot& emptied = AddCrate(-withinReach, {50, 0});
    ASSERT_EQ(player.nearbyLoot, &emptied);
    const SharedMagazine magazine = PlayerYard::Armed().magazines.front();
    // The two magazines are of the type the player already carries one of, which makes the count
    // of 3 below.
    Loot& crate = AddCrate(withinReach, {237, 0, {Magazine::Create(*magazine), Magazine::Create(*magazine)}});
    app.AddBystander(-2.0f * withinReach).StartLooting(emptied, {});
    // The bystander empties the crate behind the player, and the player's choice has to move on to
    // the full one without a step or a key.
    ASSERT_TRUE(app.StepUntil([&] { return player.nearbyLoot == &crate; }));

    app.Press("f");
    EXPECT_FALSE(PlayerYard::HasInput());
    ASSERT_TRUE(app.StepUntil(PlayerYard::HasInput));
    EXPECT_EQ(player.weaponResources, 237);
    EXPECT_EQ(player.GetMagazineCountOfType(magazine->ammoType), 3);
    // Ten resources give one point and the rest is dropped, so 237 gives 23. The two magazines add
    // 10 each.
    EXPECT_EQ(MatchResults::GetMatchXP().lootXP, 23 + 20);
    app.StepSeconds(0.2f);
    EXPECT_FALSE(player.nearbyLoot);
}

// With a mouse, a prompt is no button: a click on it is a shot at whoever stands behind it, and its key still loots.
TEST_F(PlayerTest, AClickOnAPromptIsAShot) {
    AddCrate(withinReach, {50, 0});
    // The gun has to be out before the click, or a shot that was fired or missed would leave no
    // trace in the magazine.
    app.Press("t", 1);
    const Object& prompt = *PlayerYard::Hud().interactUI->lootUI;
    ASSERT_TRUE(prompt.IsActiveInHierarchy());
    const int loaded = player.equippedGun->magazine->ammoCount;
    const Vec2 middle = prompt.Get<Element>()->ScreenRect().Center();
    Input::Inject(MouseButtonEvent{MouseButton::Left, true, middle});
    Input::Inject(MouseButtonEvent{MouseButton::Left, false, middle});
    app.StepSeconds(0.5f);
    EXPECT_FALSE(player.isLooting);
    EXPECT_TRUE(PlayerYard::HasInput());
    EXPECT_LT(player.equippedGun->magazine->ammoCount, loaded);
    app.Press("f");
    EXPECT_TRUE(player.isLooting);
}

// Looting takes the controls for seconds, the trigger's among them. A pull meanwhile says why nothing fires, where a
// player who clicks at a raider who has come round the corner would otherwise see no sign; once looting ends, the gun
// fires again. Anything else that takes the controls keeps the gun quiet too.
TEST_F(PlayerTest, APullOfTheTriggerWhileLootingSaysWhyNothingFires) {
    const Human& enemy = app.AddBystander({0, 0, 6}, 1000);
    // The large amounts keep the looting going while the checks below run.
    const Loot& crate = AddCrate(-withinReach, {500, 500});
    app.Press("v", 1);
    app.Press("t", 1);
    ASSERT_EQ(player.nearbyLoot, &crate);
    const Text& caption = *PlayerYard::Hud().lootingShotText;
    const auto pull = [&] {
        // Worked out at each pull, because the camera may have moved since the last one.
        const Vec2 cursor{Camera::Main()->WorldToScreen(enemy.Position() + Axis::up)};
        Input::Inject(MouseButtonEvent{MouseButton::Left, true, cursor});
        Input::Inject(MouseButtonEvent{MouseButton::Left, false, cursor});
        app.StepSeconds(0.5f);
    };

    app.Press("f", 0.5f);
    ASSERT_TRUE(player.isLooting);
    app.Hold("w", 0.5f);
    EXPECT_TRUE(player.isLooting) << "A step while looting";
    EXPECT_LT(glm::length(Flat(player.Position())), 0.1f);
    int loaded = player.equippedGun->magazine->ammoCount;
    const int health = enemy.stats.health;
    // The caption has to be hidden before the pull, so that its showing afterwards can only come
    // from the pull.
    EXPECT_FALSE(caption.GetObject().IsActiveSelf());
    pull();
    EXPECT_TRUE(player.isLooting);
    EXPECT_EQ(player.equippedGun->magazine->ammoCount, loaded);
    EXPECT_TRUE(caption.GetObject().IsActiveSelf()) << "A pull while looting passed without a sign";
    // Looting ends by itself, and the controls come back: the next pull fires, and the cursor turns the player back
    // from the crate.
    for (int second = 0; second < 20 && !PlayerYard::HasInput(); ++second)
        app.StepSeconds(1);
    ASSERT_TRUE(PlayerYard::HasInput());
    EXPECT_FALSE(player.isLooting);
    // The crate is behind the player and the enemy ahead, so the first pull may be spent on
    // turning round. The second then has the enemy in front.
    pull();
    pull();
    EXPECT_LT(player.equippedGun->magazine->ammoCount, loaded);
    EXPECT_LT(enemy.stats.health, health);

    Object& elsewhere = Object::Create("Elsewhere");
    elsewhere.SetPosition({20, 0, 20});
    // A camera event takes the controls without any looting, to show that the gun is silent then
    // as well.
    player.playerCameraScript->AddEvent({PlayerCamera::CameraEventType::SwitchTarget, elsewhere, 3, {}, {}});
    app.StepSeconds(0.5f);
    ASSERT_FALSE(PlayerYard::HasInput());
    // The gun may have been put away for the event. No gun counts as 0 both before and after, so
    // the comparison holds either way.
    loaded = player.equippedGun ? player.equippedGun->magazine->ammoCount : 0;
    app.Press("leftCtrl", 0.3f);
    pull();
    EXPECT_EQ(player.equippedGun ? player.equippedGun->magazine->ammoCount : 0, loaded) << "During a camera event";
}

TEST_F(PlayerTest, ExecutesTheDownedOnceAndNotAfterTheyHaveBledOut) {
    Human& executed = app.AddBystander(withinReach);
    PlayerYard::Hurt(executed, 100);
    ASSERT_TRUE(app.StepUntil([&] { return player.executionTarget == &executed; }));
    app.Press("leftCtrl");
    EXPECT_FALSE(PlayerYard::HasInput());
    app.StepSeconds(1.3f);
    EXPECT_TRUE(executed.isDead && PlayerYard::HasInput());
    // Pressed again over the dead body, this must not count as another execution. The single 100
    // of execution XP at the end confirms it.
    app.Press("leftCtrl", 1.5f);

    Human& bleeding = app.AddBystander(-withinReach);
    PlayerYard::Hurt(bleeding, 100);
    ASSERT_TRUE(app.StepUntil([&] { return player.executionTarget == &bleeding; }));
    // Past the time a downed human takes to bleed out, after which nobody is left to execute.
    app.StepSeconds(12.5f);
    EXPECT_FALSE(player.executionTarget);
    EXPECT_EQ(MatchResults::GetMatchXP().executionXP, 100);

    app.Hold("d", 0.5f);
    EXPECT_GT(glm::length(player.Position()), 1) << "The animation moves the player again";
}

TEST_F(PlayerTest, TheCraftingTableTakesTheGunAndTheControlsUntilItIsClosed) {
    Table& table = *Instantiate(CraftingTable::Build, {.position = withinReach}).Get<Table>();
    // The gun is drawn first, so that its absence at the table shows that it was put away.
    app.Press("t", 1);
    app.Press("f", 1);
    EXPECT_TRUE(table.tableUIObj && !player.body.rightHand->Children().empty());
    EXPECT_FALSE(player.equippedGun || PlayerYard::HasInput() || PlayerYard::HudShows());

    // Neither an event's end nor anything else gives them back early.
    PlayerCamera::Main()->AddEvent({.eventTime = 0.5f});
    // The event of half a second begins and ends within this second, while the table is still
    // open. Its end must not hand back the controls that the table has taken.
    app.StepSeconds(1);
    EXPECT_FALSE(PlayerYard::HasInput() || PlayerYard::HudShows());

    table.CloseUI();
    app.StepSeconds(0.5f);
    EXPECT_TRUE(PlayerYard::HasInput() && PlayerYard::HudShows());
    EXPECT_TRUE(player.body.rightHand->Children().empty()) << "The hammer has gone";
    EXPECT_EQ(player.nearbyTable, &table) << "It can be opened again without walking away";
    app.Press("t", 1);
    EXPECT_TRUE(player.equippedGun);
}

TEST_F(PlayerTest, ATableIsOfferedAndOpensFromItsSidesAndEnds) {
    constexpr Vec3 at{0, 0, 4};
    Table& table = *Instantiate(ColonyTable::Build, {.position = at}).Get<Table>();
    struct Approach {
        Vec3 start;
        float heading;
        float seconds;
    };
    // Into the bench at a side and at both ends, each well off the middle.
    const Approach approaches[]{{{0.7f, 0, -2}, 0, 1.5f}, {{-2.5f, 0, 0.4f}, 90, 1.5f}, {{2.5f, 0, -0.4f}, -90, 1.5f}};
    for (const auto& [start, heading, seconds] : approaches) {
        SCOPED_TRACE(testing::Message() << "From " << start.x << ", " << start.z);
        player.GetObject().SetPosition(at + start);
        // A heading of 90 faces along positive x and -90 along negative x, so the starts at x =
        // -2.5 and 2.5 both lead towards the bench.
        player.UpdateRotation(AngleAxis(heading, Axis::up));
        player.GetObject().SetRotation(AngleAxis(heading, Axis::up));
        app.Hold("w", seconds);
        app.StepSeconds(0.3f);
        EXPECT_LT(glm::distance(Flat(player.Position()), at), 1.4f) << "It stands against the bench";
        ASSERT_EQ(player.nearbyTable, &table);
        EXPECT_TRUE(PlayerYard::Hud().interactUI->craftUI->IsActiveInHierarchy());
        app.Press("f", 1);
        ASSERT_TRUE(table.tableUIObj);
        // Closed before the next approach, which needs the controls back to walk.
        table.CloseUI();
        app.StepSeconds(0.5f);
    }
}

TEST_F(PlayerTest, ATableIsOfferedAllAlongEachEndOfItsBench) {
    constexpr Vec3 at{0, 0, 4};
    constexpr Vec3 halfBench{0.9f, 0, 0.45f};
    /// Brushing past, this near to the bench.
    constexpr float touching = 0.42f + 0.05f;
    const Table& table = *Instantiate(ColonyTable::Build, {.position = at}).Get<Table>();
    // Past each end, just clear of it, from beyond one side to beyond the other, over both corners.
    for (const float end : {-1.0f, 1.0f}) {
        SCOPED_TRACE(testing::Message() << "Along the end at " << end);
        // The bench ends at 0.9, so 1.36 leaves a gap of 0.46 along its end. That is just under
        // the 0.47 that counts as touching.
        player.GetObject().SetPosition(at + Vec3{end * 1.36f, 0, -2});
        player.UpdateRotation(AngleAxis(0, Axis::up));
        player.GetObject().SetRotation(AngleAxis(0, Axis::up));
        app.StepSeconds(0.5f);
        int touchingFrames = 0;
        // The key is held down by hand and not through Hold, so that the table can be checked
        // after each single frame of the walk.
        Input::Inject(KeyEvent{"w"});
        for (int frame = 0; frame < 120 && player.Position().z < at.z + 2; ++frame) {
            app.StepFrames();
            const Vec3 local = Flat(player.Position() - at);
            // The distance from the player to the bench's outline. The absolute value folds all
            // four corners into one, and the maximum drops an axis on which the player is within
            // the bench's extent: at x = 1.36 and z = 0.2 the parts are 0.46 and 0, so the gap is
            // 0.46.
            const float gap = glm::length(glm::max(glm::abs(local) - halfBench, Vec3{}));
            if (gap > touching)
                continue;
            ++touchingFrames;
            EXPECT_EQ(player.nearbyTable, &table) << "at " << local.x << ", " << local.z;
        }
        Input::Inject(KeyEvent{"w", false});
        app.StepSeconds(0.5f);
        // Without this, a player who never came near the bench would pass without a single check.
        EXPECT_GT(touchingFrames, 10);
    }
}

// Specials

TEST_F(PlayerTest, BerserkDoublesHealthForTwelveSecondsAndComesBackAfterSixty) {
    // Hurt first, so that reaching twice the maximum shows a full refill and not just a doubling
    // of what was left.
    PlayerYard::Hurt(player, 60);
    app.StepSeconds(0.5f);
    const int maxHealth = player.stats.maxHealth;
    app.Press("x", 1);
    EXPECT_EQ(player.stats.health, 2 * maxHealth);
    EXPECT_TRUE(player.isInvincible && !PlayerYard::HasInput());
    app.StepSeconds(1.2f);
    EXPECT_TRUE(!player.isInvincible && PlayerYard::HasInput() && Camera::Main()->post.chromaticAberration);

    // Brings the time since the key to 12.2 seconds, just after the end. Health has to fall back
    // to the plain maximum.
    app.StepSeconds(10);
    EXPECT_EQ(player.stats.health, maxHealth);
    EXPECT_FALSE(Camera::Main()->post.chromaticAberration);
    app.StepSeconds(47);
    // Pressed at 59.2 seconds, too early to have any effect. This call lets one more second pass,
    // so the next press comes at 60.2 and works.
    app.Press("x", 1);
    EXPECT_EQ(player.stats.maxHealth, maxHealth);
    app.Press("x");
    EXPECT_EQ(player.stats.maxHealth, 2 * maxHealth);
}

TEST_F(PlayerTest, DeadeyeNeedsAGunAndAnEnemyAndSparesTheCompanion) {
    constexpr int health = 1000;
    auto& companion = *app.Spawn(std::string{Raider::templateKey}, {2, 0, 0}).Get<AIHuman>();
    companion.skin = "Raider_Male";
    app.StepSeconds(0.2f);
    // The companion is a raider standing 2 units away, nearer than any enemy, so it would be hit
    // first if it were not left out.
    player.SetCompanion(companion);
    const Human& outOfRange = app.AddBystander({0, 0, 22}, health);
    app.Press("6");
    app.Press("1", 1);
    // The gun is out, but the only bystander is 22 units away. The special must neither be used up
    // nor take the controls.
    app.Press("x");
    EXPECT_TRUE(player.specialAvailable && PlayerYard::HasInput());

    const Human& second = app.AddBystander({-9, 0, 0}, health);
    const Human& nearest = app.AddBystander({0, 0, -5}, health);
    const int cartridges = player.equippedGun->magazine->ammoCount;
    app.Press("x", 2.3f);
    const GunStats& rifle = *player.equippedGun->gunStats;
    // The two thirds below apply to a gun that fires several bullets at a time. A gun with single
    // shots has its own factor, checked at the end.
    ASSERT_GT(rifle.bulletCount, 1);
    const int damage = rifle.bulletCount * rifle.baseDamage * 2 / 3;
    // Three shots are shared between two victims, and the nearest gets the odd one. They cost no
    // cartridges, and all three count towards the damage XP.
    EXPECT_EQ(nearest.stats.health, health - 2 * damage);
    EXPECT_EQ(second.stats.health, health - damage);
    EXPECT_EQ(outOfRange.stats.health, health);
    EXPECT_EQ(companion.stats.health, companion.stats.maxHealth);
    EXPECT_EQ(player.equippedGun->magazine->ammoCount, cartridges);
    EXPECT_EQ(MatchResults::GetMatchXP().damageXP, 3 * damage);
    EXPECT_TRUE(!player.specialAvailable && PlayerYard::HasInput());

    // A gun that fires single shots hits half as hard again.
    player.gunDataRightHip = InventoryManager::Instance()->GetKind<GunData>("Revolver")->CreateCraftedItem();
    app.StepSeconds(60);
    app.Press("3", 1);
    const int before = second.stats.health;
    app.Press("x", 2.3f);
    // The second victim gets one of the three shots again, so the difference is the damage of a
    // single one. The division is in whole numbers: a baseDamage of 25 would give 37.
    EXPECT_EQ(before - second.stats.health, player.equippedGun->gunStats->baseDamage * 3 / 2);
}

TEST_F(PlayerTest, DeadeyeKeepsAFarVictimBetweenItsBarsInThirdPerson) {
    const Human& victim = app.AddBystander({-13, 0, -13}, 1000);
    app.Press("6");
    app.Press("1", 1);
    app.Press("x", 0.3f);
    for (int shot = 0; shot < PlayerCamera::deadEyeShots; ++shot) {
        // Only the lower bar is measured, and the upper one is taken to be as high. With a bar of
        // 100 on a screen 1080 high, the picture runs from 100 to 980.
        const Vec2 bar{0, PlayerYard::Hud().deadEyeBottom->ScreenRect().max.y};
        const Rect picture{bar, Vec2{Camera::Main()->TargetSize()} - bar};
        EXPECT_TRUE(picture.Contains(Vec2{Camera::Main()->WorldToScreen(victim.GetExecutionPosition().Position())}));
        // Moves on by one shot, so that each shot's view is checked once. The 0.3 seconds before
        // the loop put the check inside the shot and not at the cut.
        app.StepSeconds(PlayerCamera::deadEyeStepTime.value);
    }
}

// The end of a raid

TEST_F(PlayerTest, LeavesThroughAnOpenExitOnceWithWhatItCarries) {
    Exit& exit = AddOpenExit();
    // While the exit is closed, neither key may start leaving, which would take the controls.
    exit.CloseExit();
    app.Press("r");
    app.Press("space");
    EXPECT_TRUE(PlayerYard::HasInput());

    exit.OpenExit();
    player.LootColonyResources(80);
    app.StepSeconds(0.2f);
    PlayerYard::Type("space");
    // One frame lets the leaving begin before the time runs out. The first reason has to stand,
    // and the end of the level has to be reported once.
    app.StepFrames();
    PlayerUIManager::OnMatchTimedOut().Raise();
    ASSERT_TRUE(Reaches("Exited", 1));
    EXPECT_EQ(MatchResults::GetMatchOverReason(), MatchOverReason::Exited);
    EXPECT_EQ(MatchResults::GetMatchResources().colonyResources, 80);
    EXPECT_EQ(app.CountEvents("level_end"), 1);
    EXPECT_FALSE(Camera::Main());
}

TEST_F(PlayerTest, OnlyTheReviveGivesInputBackAndTheNextFallIsTheLast) {
    AddCrate(withinReach, {100, 100});
    app.Press("f");
    Fall();
    // The looting that was broken off and this camera event are both over within the three
    // seconds. Neither may give input back to a player who is down.
    PlayerCamera::Main()->AddEvent({.eventTime = 0.5f});
    app.StepSeconds(3);
    EXPECT_TRUE(player.isDowned && player.showingRevivePrompt);
    EXPECT_FALSE(PlayerYard::HasInput());

    // The ad outlasts the bleeding, so this is a revive from death.
    app.StepSeconds(5);
    Tap(app, *RevivePromptUI::Registered()->reviveButton);
    ASSERT_TRUE(app.StepUntil([&] { return *player.isDead; }));
    ASSERT_TRUE(app.StepUntil(PlayerYard::HasInput));
    app.StepSeconds(3);
    EXPECT_EQ(player.stats.health, Player::reviveHealth);
    app.Hold("s", 0.5f);
    EXPECT_GT(glm::length(player.Position()), 1);

    // downChance is still 2 from the first fall, yet this hit leads to the end and not to another
    // prompt. The time-out raised after it must not replace the reason.
    PlayerYard::Hurt(player, 500);
    app.StepSeconds(0.5f);
    PlayerUIManager::OnMatchTimedOut().Raise();
    ASSERT_TRUE(Reaches("Dead", 1));
    EXPECT_EQ(MatchResults::GetMatchOverReason(), MatchOverReason::Dead);
    EXPECT_EQ(app.CountEvents("level_end"), 1);
}

TEST_F(PlayerTest, AFallWithNoAdToWatchEndsTheRaidAfterASecond) {
    Config::Get().ads = Config::AdSupply::None;
    Fall();
    // Fall has already used 0.2 seconds, so nothing may end before 0.8, and the next line allows
    // until 1.4. The expected second lies between the two.
    EXPECT_FALSE(Reaches("Dead", 0.6f));
    EXPECT_TRUE(Reaches("Dead", 0.6f));
}

TEST_F(PlayerTest, ATimeOutWhileLootingKeepsWhatWasLooted) {
    AddCrate(withinReach, {120, 90});
    app.Press("f");
    PlayerYard::Hud().StartMatchTimeoutCountdown(0.5f);
    ASSERT_TRUE(Reaches("Dead", 1));
    EXPECT_EQ(MatchResults::GetMatchOverReason(), MatchOverReason::TimedOut);
    // The weapon resources come first, so the 120 are already in the bag when the time runs out,
    // while the colony's 90 have not been reached.
    EXPECT_EQ(MatchResults::GetMatchResources(), (MatchResources{120, 0}));
}

// On a server

TEST(PlayersOnAServer, FightAcrossSlowLinks) {
    TestNetwork network;
    network.simulated->delaySeconds = 0.1f;
    auto& server = network.AddApp<PlayerYard>();
    server.Serve();
    const auto join = [&]() -> PlayerYard& {
        auto& client = network.AddApp<PlayerYard>();
        client.Join();
        // Joining needs several trips over the delayed link, so the next step waits until it is
        // surely done.
        network.StepSeconds(3);
        return client;
    };
    PlayerYard& hunter = join();
    PlayerYard& prey = join();
    const auto press = [&](PlayerYard& client, const char* key, float seconds) {
        // Keys go to the app that is current, so the client has to be selected before each one.
        client.MakeCurrent();
        PlayerYard::Type(key);
        network.StepSeconds(seconds);
    };
    /// The prey, as `app` sees it.
    const auto preyOn = [](PlayerYard& app) -> Player& {
        app.MakeCurrent();
        // The prey is the player with the greatest z, which holds only while it stays further
        // along z than the hunter. The call also leaves that app current, and checks that follow
        // rely on it.
        return *std::ranges::max(World::FindAll<Player>(), {}, [](Player* p) { return p->Position().z; });
    };
    const auto lookOf = [](Player& player) {
        return player.GetObject().GetInChildren<SkinnedMeshRenderer>()->CurrentMaterial();
    };

    server.MakeCurrent();
    EXPECT_FALSE(Player::Local() || Camera::Main() || PlayerYard::HasInput());

    press(prey, "5", 0.1f);
    press(prey, "x", 2.5f);
    EXPECT_TRUE(preyOn(server).stealthActive);
    // The same stealth looks different to each side: the hunter sees the stealth look, while the
    // prey sees itself at an opacity of 0.4. Ten seconds later both have to be back to normal.
    EXPECT_EQ(lookOf(preyOn(hunter)).look, Material::stealthLook);
    EXPECT_NEAR(lookOf(preyOn(prey)).opacity, 0.4f, 0.01f);
    network.StepSeconds(10);
    EXPECT_EQ(lookOf(preyOn(hunter)).look, Material::plainLook);
    EXPECT_EQ(lookOf(preyOn(prey)).shader, Shader::Comic);

    preyOn(prey).downChance = 2;
    preyOn(prey).LootWeaponResources(300);
    press(hunter, "1", 1.5f);
    // Fires until the hunter's own copy shows the fall, which comes late over the slow link.
    // Thirty shots are the limit, so a miss ends in a failed assertion and not in an endless loop.
    for (int shot = 0; shot < 30 && !preyOn(hunter).isDowned; ++shot)
        press(hunter, "leftCtrl", 0.3f);
    ASSERT_TRUE(preyOn(prey).isDowned);
    // The prey's app is still current from the line before, so this asks about the prey's input.
    EXPECT_FALSE(PlayerYard::HasInput());

    hunter.MakeCurrent();
    Input::Inject(KeyEvent{"w"});
    // Walks forward until the downed prey is in reach. The key is let go only afterwards, as the
    // walk has no fixed length.
    ASSERT_TRUE(network.StepUntil(hunter, [] { return static_cast<bool>(Player::Local()->executionTarget); }));
    Input::Inject(KeyEvent{"w", false});
    press(hunter, "leftCtrl", 1.5f);
    hunter.MakeCurrent();
    EXPECT_TRUE(PlayerYard::HasInput());
    EXPECT_EQ(MatchResults::GetMatchXP().executionXP, 100);
    EXPECT_GE(MatchResults::GetMatchXP().damageXP, 100);

    // What went into the backpack still counts toward a lost raid.
    ASSERT_TRUE(network.StepUntil(prey, [] { return World::ActiveScene().name == "Dead"; }));
    EXPECT_EQ(MatchResults::GetMatchResources().weaponResources, 300);
    hunter.MakeCurrent();
    EXPECT_TRUE(World::Find<Loot>());
}

} // namespace
} // namespace ironhold

namespace ironhold {
namespace {

// XP that no results screen has paid yet, such as the tutorials', shows in the raid's badge as it did at home.
TEST(PlayerBadge, CountsTheUnpaidTallyInTheRaid) {
    GameApp app;
    // Five points more than the first level needs, so the tally alone is enough to lift the badge
    // by one.
    MatchResults::AddXP(XPManager::GetXPAmountForLevel(1) + 5, XPType::Execution);
    EnterLocalRaid(app);
    ASSERT_TRUE(app.StepUntil([] { return Player::Local() && Player::Local()->isInitialized; }));
    app.StepFrames(2);
    // The stored level does not include the unpaid tally and stays at 0, while the badge adds the
    // tally and shows 1.
    EXPECT_EQ(XPManager::GetLevel(), 0);
    EXPECT_EQ(PlayerUIManager::Instance()->levelText->text, "1");
}

} // namespace
} // namespace ironhold
