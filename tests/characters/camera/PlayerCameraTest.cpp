/*
 * Checks what the camera shows and what it takes from the player while it follows, plays events or
 * meets a building. Tests press keys or queue camera events on a yard with one hosted player, step
 * time, and then look at the camera, the HUD, the input and the player's protection. Events run
 * one after another; while one plays, the HUD and the controls are gone, and both must come back
 * afterwards. Some tests watch each frame through the layout phase, since a fault of a single
 * frame would not show at the end.
 */
#include "core/util/LayerMasks.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "support/PlayerYard.h"

#include <algorithm>
#include <vector>

namespace ironhold {
namespace {

using EventType = PlayerCamera::CameraEventType;

bool IsOnScreen(Vec3 point) {
    // The depth has to be positive, because a point behind the camera can still project to a pixel
    // inside the window.
    const Vec3 pixel = Camera::Main()->WorldToScreen(point);
    return pixel.z > 0 && Rect{{0, 0}, {1280, 720}}.Contains(Vec2{pixel});
}

struct PlayerCameraTest : testing::Test {
    // Comes first, since the player and the camera below are taken from it.
    PlayerYard app;
    Player& player = app.Host();
    PlayerCamera& camera = *PlayerCamera::Main();
};

TEST_F(PlayerCameraTest, NeverLosesThePlayer) {
    app.AddBystander({8, 0, -3}, 10'000);
    app.Press("t", 1);
    int framesLost = 0;
    // Adds one for each frame in which a point one unit above the player's position is out of the
    // picture.
    App::On(Phase::Layout).Subscribe(&app.owner, [&] { framesLost += !IsOnScreen(player.Position() + Axis::up); });

    // The v press at the end of the first round changes the view, so the second repeats everything
    // in the other one.
    for (int view = 0; view < 2; ++view) {
        for (const char* special : {"4", "5", "6"}) {
            // Set again before each key, so that every special can start whatever the last one
            // used up.
            player.specialAvailable = true;
            app.Press(special);
            app.Hold("w", 1);
            app.Press("x");
            EXPECT_FALSE(PlayerYard::HudShows());
            app.Hold("s", 3);
            EXPECT_TRUE(PlayerYard::HudShows() && PlayerYard::HasInput());
        }
        // Pressed without a release, so it stays down together with d and through the change of
        // view, until the Hold below lets it go.
        Input::Inject(KeyEvent{"e"});
        app.Hold("d", 2);
        app.Press("v");
        app.Hold("e", 1);
    }
    EXPECT_EQ(framesLost, 0);
}

TEST_F(PlayerCameraTest, PlaysEventsInOrderAndThenGivesEverythingBack) {
    std::string order;
    // Makes callbacks that write down a letter: small when an event begins, capital when it ends.
    const auto note = [&](char mark) { return Callback<>{&app.owner, [&order, mark] { order += mark; }}; };
    Object& far = Object::Create("Far");
    far.SetPosition({40, 0, 40});
    // Never released, so the player must stop during the events and walk on by itself afterwards.
    Input::Inject(KeyEvent{"w"});
    app.StepSeconds(0.5f);

    // The first event lasts four seconds. The prompt has no time of its own and stays until it is
    // closed. The third has no closing callback, so the full order is aAbBc.
    camera.AddEvent({EventType::SwitchTarget, far, 4, note('a'), note('A')});
    camera.AddEvent({EventType::ShowPrompt, {}, 0, note('b'), note('B')});
    camera.AddEvent({EventType::SwitchTarget, {}, 1, note('c'), {}});
    // Pressed while an event plays, so it must not change the view; the check of TopDownCamera
    // below relies on that.
    app.Press("v", 0.5f);
    const Vec3 stopped = player.Position();
    app.StepSeconds(3);
    EXPECT_EQ(order, "a");
    EXPECT_TRUE(IsOnScreen(far.Position()));

    // More than 13 seconds have gone by, yet the third event has not begun, because the prompt is
    // still open.
    app.StepSeconds(10);
    EXPECT_EQ(order, "aAb");
    EXPECT_FALSE(PlayerYard::HudShows() || PlayerYard::HasInput());
    EXPECT_LT(glm::distance(player.Position(), stopped), 0.05f);

    // Given in the middle of an event, the special must survive when the player's state is put
    // back.
    player.SetSpecial(Player::deadeye);
    PlayerYard::Hud().OnPromptClosed();
    // Enough for the last event's one second and for the view to return.
    app.StepSeconds(2.5f);
    EXPECT_EQ(order, "aAbBc");
    EXPECT_TRUE(PlayerYard::HudShows() && PlayerYard::HasInput());
    EXPECT_FALSE(PlayerCamera::TopDownCamera());
    EXPECT_TRUE(IsOnScreen(player.Position()));
    EXPECT_EQ(InventoryManager::Instance()->GetLoadout().special, Player::deadeye);
    EXPECT_GT(player.Position().z, stopped.z + 1) << "The key is still held";
}

// A tour ends on the player: from the first frame after it the player is in the picture, and the camera eases from the
// last sight's framing into the playing view over several frames rather than jumping there.
TEST_F(PlayerCameraTest, ComesBackFromATourOnThePlayerAndEasesIntoTheView) {
    for (const bool topDown : {false, true}) {
        if (PlayerCamera::TopDownCamera() != topDown)
            app.Press("v", 1);
        Object& far = Object::Create("Far");
        far.SetPosition(player.Position() + Vec3{30, 0, 40});
        camera.AddEvent({EventType::SwitchTarget, far, 2});
        std::vector<Vec3> returning;
        int framesLost = 0;
        // Records camera positions only while no event plays, so the first entry belongs to the
        // first frame after the tour.
        App::On(Phase::Layout).Subscribe(&app.owner, [&] {
            if (camera.IsEventPlaying())
                return;
            returning.push_back(Camera::Main()->GetObject().Position());
            framesLost += !IsOnScreen(player.Position() + Axis::up);
        });
        app.StepSeconds(4);
        // The handler holds references to this round's variables and must be gone before they are.
        App::On(Phase::Layout).Unsubscribe(&app.owner);
        const char* view = topDown ? "from above" : "in third person";
        // Also guards the front and back calls below, which need a list that is not empty.
        ASSERT_GT(returning.size(), 10u) << view;
        EXPECT_EQ(framesLost, 0) << view;

        const float travelled = glm::distance(returning.front(), returning.back());
        float longestStep = 0;
        for (std::size_t frame = 1; frame < returning.size(); ++frame)
            longestStep = std::max(longestStep, glm::distance(returning[frame - 1], returning[frame]));
        EXPECT_GT(travelled, 1) << view << ": the first frame back is already the playing view";
        // With no step as long as a quarter of the way, the return takes at least five frames.
        EXPECT_LT(longestStep, travelled / 4) << view << ": the way back jumps";
        EXPECT_TRUE(PlayerYard::HudShows() && PlayerYard::HasInput()) << view;
    }
}

TEST_F(PlayerCameraTest, AnEventThatBeginsDuringASpecialKeepsThePlayerStillAndSafeUntilItEnds) {
    // The special is a second old when the three-second event begins.
    app.Press("x", 1);
    camera.AddEvent({EventType::SwitchTarget, player.GetObject(), 3});
    app.StepSeconds(2);
    EXPECT_FALSE(PlayerYard::HudShows() || PlayerYard::HasInput());
    EXPECT_TRUE(player.isInvincible && player.stealthActive);
    // Now 3.2 seconds after the event was added: it is over and the controls are back, but the
    // protection still holds.
    app.StepSeconds(1.2f);
    EXPECT_TRUE(PlayerYard::HudShows() && PlayerYard::HasInput());
    EXPECT_TRUE(player.isInvincible && player.stealthActive) << "The moment to look round after an event";
    app.StepSeconds(3);
    EXPECT_FALSE(player.isInvincible || player.stealthActive);
}

// Raiders wander while a tour plays, and one may stand in sight of the player when it ends. For a moment after an
// event nobody can see or hurt the player, who has the controls back and can look round or run; a shot ends that.
TEST_F(PlayerCameraTest, GivesThePlayerAMomentUnseenAndUnhurtAfterAnEventUnlessItFires) {
    // Deals damage and tells whether it got through. The damage stays, so health is filled up
    // again after each round.
    const auto hurts = [&] {
        const int before = player.stats.health;
        PlayerYard::Hurt(player, 10);
        app.StepFrames();
        return player.stats.health < before;
    };
    for (const bool fires : {false, true}) {
        SCOPED_TRACE(fires ? "firing" : "standing");
        camera.AddEvent({EventType::SwitchTarget, player.GetObject(), 1});
        // About half a second after the one-second event has ended.
        app.StepSeconds(1.5f);
        ASSERT_TRUE(PlayerYard::HasInput());
        EXPECT_TRUE(player.stealthActive);
        EXPECT_FALSE(hurts());
        // A shot must end the protection at once, although its time has not run out.
        if (fires) {
            app.Press("leftCtrl");
            EXPECT_FALSE(player.stealthActive);
            EXPECT_TRUE(hurts());
        } else {
            app.StepSeconds(1);
            EXPECT_TRUE(player.stealthActive);
            EXPECT_FALSE(hurts());
            // The protection still held about 1.5 seconds after the event, and must be gone about
            // 3.5 seconds after it.
            app.StepSeconds(2);
            EXPECT_FALSE(player.stealthActive);
            EXPECT_TRUE(hurts());
        }
        player.stats.health = player.stats.maxHealth;
    }
}

TEST_F(PlayerCameraTest, TurnsTheBuildingInTheWaySeeThrough) {
    // A building with a sign and with furniture on the interiors layer, because the two children
    // must behave differently when it turns see-through.
    const auto build = [](Vec3 center, Vec3 size) -> Object& {
        return Instantiate([&](Object& building) {
            building.SetLayer(LayerMasks::buildingsLayer);
            building.Add<BoxCollider>(size, center).AsStatic();
            building.Add<MeshRenderer>();
            building.CreateChild("Sign").Add<MeshRenderer>();
            building.CreateChild("Furniture").Add<MeshRenderer>().GetObject().SetLayer(LayerMasks::interiorsLayer);
        });
    };
    // Checks as well as answers: the sign must be hidden exactly while the building is
    // see-through, and the furniture must show in both cases.
    const auto isSeeThrough = [](const Object& building) {
        const bool melted = building.Get<MeshRenderer>()->CurrentMaterial().shader == Shader::Xray;
        EXPECT_NE(building.FindChild("Sign")->Get<MeshRenderer>()->IsEnabled(), melted);
        EXPECT_TRUE(building.FindChild("Furniture")->Get<MeshRenderer>()->IsEnabled());
        return melted;
    };
    // The roof hangs over the first place the player stands, the wall is two units behind the
    // second, and the third place is open.
    const Object& roof = build({0, 3, 0}, {4, 0.2f, 4});
    const Object& wall = build({20, 3, -2}, {4, 6, 0.2f});

    // Both buildings are checked at each stop, so one that the player has left must turn solid
    // again.
    for (const auto& [x, building] : {std::pair{0.0f, &roof}, {20.0f, &wall}, {40.0f, nullptr}}) {
        player.GetObject().SetPosition({x, 0, 0});
        app.StepSeconds(0.5f);
        EXPECT_EQ(isSeeThrough(roof), building == &roof);
        EXPECT_EQ(isSeeThrough(wall), building == &wall);
    }
}

} // namespace
} // namespace ironhold
