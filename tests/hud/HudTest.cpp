/*
 * Drives the HUD from its template without a raid, by calling its methods and tapping or pressing
 * what it shows, then reads back texts, alphas and performed actions. The Hud fixture loads it for
 * an empty player object and lets 1.1 seconds pass, so the times in the tests count on top of
 * that. Most effects are animated, and the steps between a call and its check are chosen to land
 * just before or just after a change. The camera view is static state in PlayerCamera, which the
 * tests that depend on it set for themselves.
 */
#include "characters/camera/PlayerCamera.h"
#include "engine/input/ActionMap.h"
#include "engine/render/Display.h"
#include "engine/ui/Ui.h"
#include "hud/InteractUI.h"
#include "hud/PlayerUIManager.h"
#include "hud/bar/ItemUI.h"
#include "hud/bar/WeaponUISlot.h"
#include "hud/widgets/AmmoInfo.h"
#include "hud/widgets/ResourceHolder.h"
#include "raid/exits/Exit.h"
#include "support/GameApp.h"
#include "support/Taps.h"

namespace ironhold {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using enum Holsters;

/// The HUD by itself, with an empty object for a player.
class Hud : public testing::Test {
protected:
    // Loading has begun 1.1 seconds before any test body runs. A test that measures time from
    // loading must add this to its own steps.
    Hud() {
        hud.LoadingFinished(player);
        app.StepSeconds(1.1f);
    }

    // Seven rounds in a magazine of eight is what a weapon slot later shows as "7/8".
    static GunData GunOf(const char* name, int rounds = 7) {
        return {1, name, Magazine::Create(AmmoType::Ammo_45ACP, 8, rounds)};
    }

    void GiveThreeGuns() {
        hud.SetWeaponUI(RightShoulder, GunOf("AK47"), true, 1);
        hud.SetWeaponUI(LeftShoulder, GunOf("Shotgun"), false, 2);
        hud.SetWeaponUI(RightHip, GunOf("M1911"), false, 3);
    }

    // Reads the bar from button 1 to button 3. None stands for a button without a gun.
    std::vector<Holsters> Slots() const {
        return {hud.GetHolsterForButton(1), hud.GetHolsterForButton(2), hud.GetHolsterForButton(3)};
    }

    /// Has `performed` collect each of these actions as it is performed, with its number after it if that is above 1.
    void Listen(std::initializer_list<const char*> actions) {
        // The string is a copy owned by one pass of the loop, so the handler has to capture it by
        // value: it runs long after the loop has ended.
        for (const std::string action : actions)
            ActionMap::Find("Player").OnPerformed(action).Subscribe(
                &app.owner, [=, this](const ActionContext& context) {
                    performed.push_back(context.value.x > 1 ? fmt::format("{} {}", action, context.value.x) : action);
                });
    }

    // Both events go in before the first step, so the key is already up again when the frames run.
    void Press(const char* key) {
        Input::Inject(KeyEvent{key});
        Input::Inject(KeyEvent{key, false});
        app.StepFrames(2);
    }

    // Members are set up in the order they are declared. The app comes first because creating the
    // player and loading the template need it, and prompts follows hud because it is read out of
    // it.
    GameApp app;
    Object& player = Object::Create("Player");
    PlayerUIManager& hud = *Assets::CreateNow(PlayerUIManager::templateKey)->Get<PlayerUIManager>();
    InteractUI& prompts = *hud.interactUI;
    std::vector<std::string> performed;
};

TEST_F(Hud, IsReadyFiveSecondsAfterLoadingWithNoArrowOutsideARaid) {
    int ready = 0;
    PlayerUIManager::OnUIReady().Subscribe(&app.owner, [&] { ++ready; });
    app.StepSeconds(1);
    EXPECT_THAT(ScreenTexts(), Contains("Day 0"));
    // 1.1 seconds from the fixture, 1 from above and 2.8 here make 4.9, just short of five. The
    // next step of 0.3 goes past it.
    app.StepSeconds(2.8f);
    EXPECT_EQ(ready, 0);
    app.StepSeconds(0.3f);
    EXPECT_EQ(ready, 1);
    EXPECT_THAT(ScreenTexts(), Not(Contains("Day 0")));
    EXPECT_FALSE(hud.pointerInfo->IsActiveSelf());
}

TEST_F(Hud, CountsDownAndTimesOutOnce) {
    int timeOuts = 0;
    PlayerUIManager::OnMatchTimedOut().Subscribe(&app.owner, [&] { ++timeOuts; });
    hud.StartMatchTimeoutCountdown(61);
    EXPECT_THAT(ScreenTexts(), Contains("1:00"));
    app.StepSeconds(1.1f);
    EXPECT_THAT(ScreenTexts(), Contains("0:59"));
    // 61 less 1.1 leaves 59.9. The next 59.8 seconds bring it to about 0.1, still without an
    // event, and the last second runs it out.
    EXPECT_NEAR(hud.matchOverSecondsLeft, 59.9f, 0.05f);
    app.StepSeconds(59.8f);
    EXPECT_EQ(timeOuts, 0);
    app.StepSeconds(1);
    EXPECT_THAT(ScreenTexts(), Contains("0:00"));
    EXPECT_EQ(timeOuts, 1);
}

TEST_F(Hud, EveryChangeKeepsTheCountersInViewForFourSeconds) {
    app.StepSeconds(3);
    // Only the colony counter changes, yet the weapon counter is checked as well: a change to one
    // keeps both in view.
    hud.AddColonyResourcesText(5, 5);
    app.StepSeconds(3.9f);
    EXPECT_EQ(hud.weaponResources->valueText->color.a, 1);
    EXPECT_EQ(hud.colonyResources->root->anchoredPosition.y, -52);
    app.StepSeconds(0.8f);
    EXPECT_EQ(hud.colonyResources->valueText->color.a, 0);
}

TEST_F(Hud, TheArrowPointsAtItsTargetInBothViews) {
    struct Case {
        bool topDown;
        Vec3 target;
        Vec2 onScreen;
    };
    // The player faces +x. The arrow's picture points right.
    player.SetRotation(AngleAxis(90, Axis::up));
    const Object& picture = hud.targetPointer->GetObject().GetInChildren<Image>()->GetObject();
    Object& target = Object::Create("Target");
    hud.SetUIPointer(target, "Gate");
    // From above the arrow follows the world's axes, whichever way the player faces: -z is down
    // and +x is right. Otherwise it is relative to the player, who faces +x, so a target at +x is
    // straight ahead and points up, its height of 4 making no difference, and one at +z lies to
    // the left.
    for (const Case& test : {Case{true, {0, 0, -9}, {0, -1}}, Case{true, {9, 0, 0}, {1, 0}},
                             Case{false, {9, 4, 0}, {0, 1}}, Case{false, {0, 0, 9}, {-1, 0}}}) {
        PlayerCamera::TopDownCamera() = test.topDown;
        target.SetPosition(test.target);
        // The arrow turns gradually, so it gets time to settle before its direction is measured.
        app.StepSeconds(1.5f);
        EXPECT_LT(glm::distance(Vec2{picture.Right()}, test.onScreen), 0.01f) << test.target.x << " " << test.target.z;
    }
    // The pointer outlives its target. Its label has to stay readable after the object it was set
    // for is gone.
    target.Destroy();
    app.StepSeconds(1);
    EXPECT_THAT(ScreenTexts(), Contains("Gate"));
}

TEST_F(Hud, PauseHidesItAndResumingDoesNotUndoACameraEvent) {
    Tap(app, *hud.pauseButton);
    // Showing the HUD during a pause must not bring it up over the menu. It becomes visible when
    // the game resumes.
    hud.ShowUI();
    EXPECT_EQ(hud.ui->alpha, 0);
    TapText(app, "Resume");
    EXPECT_EQ(hud.ui->alpha, 1);

    Press("escape");
    // Two reasons to be hidden now overlap, the pause and this call. Ending the pause removes just
    // the first, so the buttons stay dead until ShowUI is called.
    hud.HideUI();
    Press("escape");
    EXPECT_FALSE(hud.pauseMenu->IsActiveSelf());
    EXPECT_FALSE(TryTap(app, *hud.specialImage));
    hud.ShowUI();
    EXPECT_TRUE(TryTap(app, *hud.specialImage));
}

TEST_F(Hud, TheWeaponBarSwapsAndClosesGaps) {
    GiveThreeGuns();
    // The bar starts as right shoulder, left shoulder, right hip. A swap exchanges the chosen gun
    // with the primary one and leaves the third where it is, so the AK-47 lands on button 3 and
    // the Shotgun stays on button 2.
    hud.SwapPrimary(RightHip);
    hud.UpdatePrimaryAmmoText(*GunOf("M1911", 0).magazine, 2);
    app.StepSeconds(0.5f);
    EXPECT_THAT(Slots(), ElementsAre(RightHip, LeftShoulder, RightShoulder));
    EXPECT_EQ(hud.primaryWeapon->weaponImage->color.a, 1);
    EXPECT_EQ(hud.secondaryWeapon->weaponImage->color.a, WeaponUISlot::inactiveAlpha);
    EXPECT_EQ(hud.tertiaryWeapon->nameText->text, "AK-47");

    // The M1911 moves from the first slot to the second and must take its empty magazine and its
    // two spares along.
    hud.SwapPrimary(LeftShoulder);
    EXPECT_EQ(hud.secondaryWeapon->ammoInfo->roundsText->text, "Empty");
    EXPECT_EQ(hud.secondaryWeapon->magsInfo->magsText->PlainText(), "x 2");

    // The second argument names the gun that takes over the primary slot. That empties button 2,
    // and the AK-47 moves up from button 3 with its own 7/8.
    hud.RemoveWeaponUI(LeftShoulder, RightHip);
    app.StepSeconds(0.5f);
    EXPECT_THAT(Slots(), ElementsAre(RightHip, RightShoulder, None));
    EXPECT_EQ(hud.secondaryWeapon->ammoInfo->roundsText->text, "7/8");
    EXPECT_EQ(hud.secondaryWeapon->weaponImage->color.a, WeaponUISlot::inactiveAlpha);
    EXPECT_FALSE(TryTap(app, *hud.tertiaryWeapon));

    // A gun that is set again while the primary slot is empty does not show twice.
    hud.RemoveWeaponUI(RightHip, None);
    hud.SetWeaponUI(RightShoulder, GunOf("Vector"), false, 0);
    EXPECT_THAT(Slots(), ElementsAre(None, RightShoulder, None));
    hud.SwapPrimary(RightShoulder);
    EXPECT_THAT(Slots(), ElementsAre(RightShoulder, None, None));

    // The right shoulder holds the Vector by now, so an icon for an AK47 does not match and is
    // reported. The next call names a gun that cannot be created, which gives the second error.
    hud.UpdatePrimaryWeaponIcon(RightShoulder, GunOf("AK47"));
    hud.SetWeaponUI(RightHip, GunOf("Unknown"), false, 0);
    EXPECT_THAT(app.TakeErrors(), ElementsAre("Weapon Data mismatch in Weapon UI update", "Error creating UI weapon"));
}

TEST_F(Hud, TheFireButtonFollowsTheGunAlsoWhileHidden) {
    GiveThreeGuns();
    // Having guns on the bar is not enough: firing needs one that has been swapped into the hand,
    // which has not happened yet.
    EXPECT_FALSE(TryTap(app, *hud.fireButton));
    hud.HideUI();
    // The swap comes while the HUD is hidden. The button has to remember it and be live as soon as
    // the HUD returns.
    hud.SwapPrimary(RightShoulder);
    hud.ShowUI();
    EXPECT_TRUE(TryTap(app, *hud.fireButton));
    hud.UpdatePrimaryWeaponHolstered(RightShoulder);
    EXPECT_FALSE(TryTap(app, *hud.reloadButton));
}

TEST_F(Hud, ItemButtonsCountTheRestAndGoWithTheLast) {
    std::vector<ExplosiveData> explosives(3, {1, "Grenade"});
    hud.UpdateExplosives(explosives);
    // The label counts what is left beyond the item on the button: three grenades give "+2", and a
    // single one gives no label at all.
    EXPECT_EQ(hud.explosivesUI->itemText->text, "+2");
    hud.UpdateExplosives(std::span{explosives}.first(1));
    EXPECT_EQ(hud.explosivesUI->itemText->text, "");
    hud.UpdateExplosives({});
    app.StepFrames(5);
    EXPECT_EQ(hud.explosivesUI->itemImage->color.a, 0);
    EXPECT_FALSE(TryTap(app, *hud.explosivesUI));
}

// The picture is a whole model drawn off screen: a change of count alone must not order another.
TEST_F(Hud, AnItemsPictureIsMadeAgainOnlyForAnotherItem) {
    Object& picture = hud.explosivesUI->itemImage->GetObject();
    // Ordering a picture puts one extra component on the image object until the picture is
    // finished, a few frames later. Counting components right after an update therefore tells
    // whether a new picture was ordered.
    const auto components = [&] {
        int count = 0;
        picture.ForEach([&](Component&) { ++count; });
        return count;
    };
    std::vector<ExplosiveData> explosives(3, {1, "Grenade"});
    hud.UpdateExplosives(explosives);
    app.StepFrames(5);
    const int settled = components();
    EXPECT_EQ(hud.explosivesUI->itemImage->color.a, 1);

    hud.UpdateExplosives(std::span{explosives}.first(2));
    EXPECT_EQ(components(), settled);
    EXPECT_EQ(hud.explosivesUI->itemText->text, "+1");

    const std::vector<ExplosiveData> other{{2, "PipeBomb"}};
    // Going to the pipe bomb and back orders a picture each time, as the grenade's earlier one is
    // not kept.
    for (const auto& next : {other, explosives}) {
        hud.UpdateExplosives(next);
        EXPECT_EQ(components(), settled + 1) << next.front().prefabName;
        app.StepFrames(5);
        EXPECT_EQ(components(), settled);
        EXPECT_EQ(hud.explosivesUI->itemImage->color.a, 1);
    }

    // Emptying the button also forgets which item it showed, so the same grenades need a new
    // picture afterwards.
    hud.UpdateExplosives({});
    hud.UpdateExplosives(explosives);
    EXPECT_EQ(components(), settled + 1);
}

TEST_F(Hud, PromptsNameWhatIsOnOfferAndDropLateNames) {
    hud.SetSwapGunUI(GunOf("AK47"), GunOf("Vector"));
    app.StepFrames(6);
    EXPECT_THAT(ScreenTexts(), IsSupersetOf({"Swap AK-47", "With Vector"}));

    // The names of a swap arrive some frames after the call. The pickup prompt replaces it after
    // 0, 1, 2 and 3 frames, so that a late name is caught at different stages; none may turn up in
    // the prompt that follows.
    for (int frames = 0; frames < 4; ++frames) {
        hud.SetSwapGunUI(GunOf("AK47"), GunOf("Vector"));
        app.StepFrames(frames);
        hud.SetPickupExplosiveUI({1, "Grenade"});
        app.StepFrames(6);
        EXPECT_EQ(prompts.pickupText->text, "Pickup Grenade");
        EXPECT_EQ(prompts.toSwapText->text, "");
    }
    hud.HidePickupUI();
    EXPECT_FALSE(TryTap(app, *prompts.pickupUI));

    // The scene behind an exit decides the wording: leaving reads "Exit" and the exit's name,
    // while The West has a "Journey" text.
    hud.SetInteractExitUI(Exit{{"Tunnel", Scenes::ExitScene::Exited}});
    EXPECT_THAT(ScreenTexts(), Contains("Exit Tunnel"));
    hud.SetInteractExitUI(Exit{{"West", Scenes::ExitScene::TheWest}});
    EXPECT_THAT(ScreenTexts(), Contains("Journey West"));
}

TEST_F(Hud, EveryActionHasAButtonOfItsOwnOnEveryShapeOfScreen) {
    // Fills the weapon slots, the item buttons and the prompts first, so that all of these
    // controls are live together and compete for room on the screen.
    GiveThreeGuns();
    hud.SwapPrimary(RightShoulder);
    hud.UpdateExplosives(std::vector<ExplosiveData>{{1, "Grenade"}});
    hud.UpdateConsumables(std::vector<ConsumableData>{{1, "Bandage"}});
    hud.SetSwapGunUI(GunOf("AK47"), GunOf("Vector"));
    hud.SetInteractLootUI("Crate");
    hud.SetInteractExecuteUI();
    Listen({"Fire", "Reload", "Equip", "EquipWeaponTouch", "Interact", "Loot/Craft", "Grenade", "Consumable", "Special",
            "NextSpecial", "SwitchCamera", "ToggleRaiders"});

    for (const Pixels& size : {Pixels{960, 720}, Pixels{1280, 720}, Pixels{1680, 720}}) {
        Display::SetSize(size);
        // The widest is a phone held sideways, with a cut-out at each side.
        const Vec2 cutOut{size.x > 2 * size.y ? 60 : 0, 0};
        Display::EditFacts().insetMin = Display::EditFacts().insetMax = cutOut;
        app.StepFrames(6);
        performed.clear();
        // The slack of one unit on each side keeps rounding at the edge from failing a control
        // that fits.
        const Rect safe{Display::SafeArea().min - 1.0f, Display::SafeArea().max + 1.0f};
        for (const Control* control : hud.touchControls->GetObject().GetAllInChildren<Control>()) {
            const Rect rect = control->GetObject().Get<Element>()->ScreenRect();
            EXPECT_TRUE(safe.Contains(rect.min) && safe.Contains(rect.max)) << control->GetObject().name;
            // The pause button is left out because tapping it would hide the HUD and the controls
            // still to be tapped.
            if (&control->GetObject() != &hud.pauseButton->GetObject())
                TapAt(app, rect.Center());
        }
        // Order is free but the number of times counts, with Fire expected twice. If one control
        // covered the centre of another, the upper action would come once too often and the lower
        // one would be absent.
        EXPECT_THAT(performed,
                    testing::UnorderedElementsAre("ToggleRaiders", "SwitchCamera", "Fire", "Reload", "Grenade",
                                                  "Consumable", "Special", "NextSpecial", "Equip", "EquipWeaponTouch 2",
                                                  "EquipWeaponTouch 3", "Interact", "Loot/Craft", "Fire"));
    }
}

TEST_F(Hud, ThreeFingersMoveAimAndFireAtOnceEvenStraightAfterTheKeyboard) {
    GiveThreeGuns();
    hud.SwapPrimary(RightShoulder);
    Listen({"Movement", "Rotation", "Fire"});
    for (const bool topDown : {false, true}) {
        PlayerCamera::TopDownCamera() = topDown;
        hud.UpdateCameraView();
        // Makes the keyboard the latest device, so that the touches below have to take over from
        // it at once.
        Press("z");
        const std::array<Vec2, 2> thumbs{{{200, 200}, {800, 400}}};
        const auto moveThumbs = [&](PointerPhase phase, float by) {
            for (const int finger : {0, 1})
                Input::Inject(TouchEvent{finger, phase, thumbs[finger] + by});
        };
        moveThumbs(PointerPhase::Down, 0);
        app.StepFrames();
        performed.clear();
        moveThumbs(PointerPhase::Move, 30);
        // Fingers 0 and 1 are still down and have just moved when finger 2 taps, so all three
        // actions must come out of the same few frames.
        TapAt(app, hud.fireButton->GetObject().Get<Element>()->ScreenPosition(), 2);
        EXPECT_THAT(performed, IsSupersetOf({"Movement", "Rotation", "Fire"}));

        moveThumbs(PointerPhase::Up, 30);
        app.StepFrames(2);
        // Whatever the release itself performs is discarded. After that a stick that kept its last
        // direction would go on performing and show up here.
        performed.clear();
        app.StepFrames(2);
        EXPECT_THAT(performed, IsEmpty());
    }
}

TEST_F(Hud, ShowsTheKeysOfWhatCanBePressedUntilTheScreenIsTouched) {
    hud.SetInteractLootUI("Crate");
    hud.SetWeaponUI(RightShoulder, GunOf("AK47"), true, 0);
    hud.SetWeaponUI(RightHip, GunOf("M1911"), false, 0);
    Press("z");
    EXPECT_THAT(ScreenTexts(), IsSupersetOf({"F", "T", "3", "Esc"}));
    // Contains compares whole texts, so this rules out a label that is just "R", not words with
    // that letter. Neither gun has been swapped into the hand at this point.
    EXPECT_THAT(ScreenTexts(), Not(Contains("R")));
    TapAt(app, {100, 300});
    EXPECT_THAT(ScreenTexts(), Not(Contains("F")));
}

TEST_F(Hud, ANewBannerReplacesTheRunningOne) {
    hud.ShowColonyText("Loot");
    app.StepSeconds(2.8f);
    EXPECT_LT(hud.colonyText->faceDilate, 0);
    // The first banner is already fading, as the negative dilate shows. Its remaining animation
    // must not reach the new one, which is still fully visible 1.9 seconds on and gone after 4.1.
    hud.ShowColonyText("Survive");
    app.StepSeconds(1.9f);
    EXPECT_EQ(hud.colonyText->faceDilate, 0);
    EXPECT_EQ(hud.colonyText->color.a, 1);
    app.StepSeconds(2.2f);
    EXPECT_EQ(hud.colonyText->color.a, 0);
}

TEST_F(Hud, OverlaysPlayWhileItIsHiddenAndPutThemselvesAway) {
    hud.HideUI();
    hud.ShowBerserk(6, 2);
    hud.ShowStealth(14, 2);
    // Three bangs are enabled, but only one of them may be on screen at a time.
    for (const int count : {0, 2, 4})
        hud.EnableBang(count);
    app.StepSeconds(1);
    // "Going quiet..." has 14 characters, of which 10 are revealed after a second. ScreenTexts
    // reports the full text all the same.
    EXPECT_EQ(hud.stealthText->maxVisibleCharacters, 10);
    EXPECT_THAT(ScreenTexts(), IsSupersetOf({"Berserk!", "Going quiet..."}));
    EXPECT_THAT(ScreenTexts(), Contains("Bang!").Times(1));
    hud.DisableBangs();
    app.StepSeconds(4);
    EXPECT_THAT(ScreenTexts(), IsEmpty());
}

TEST_F(Hud, TheReticleSwingsOnlyInTheTopDownView) {
    const Object& reticle = hud.reticleRectTransform->GetObject();
    hud.ShowReticle();
    EXPECT_FALSE(reticle.IsActiveSelf());
    PlayerCamera::TopDownCamera() = true;
    // The reticle is asked for again on each frame while it swings, and this must not start the
    // swing over: it has to get to about 90 degrees.
    for (int frame = 0; frame < 120; ++frame) {
        hud.ShowReticle();
        app.StepFrames();
    }
    EXPECT_NEAR(ToEuler(reticle.LocalRotation()).z, 90, 3);
    PlayerCamera::TopDownCamera() = false;
    hud.UpdateCameraView();
    EXPECT_FALSE(reticle.IsActiveSelf());
}

} // namespace
} // namespace ironhold
