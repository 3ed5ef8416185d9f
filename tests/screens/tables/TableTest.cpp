/*
 * Opens a crafting table's screen in a running game and checks what it does to the HUD, the
 * resource counters, the canvas and the table's two callbacks. The fixture counts calls of those
 * callbacks, and Open() returns the screen after a few frames. The last test uses no screen: it
 * pushes a walking body against the table from many sides and asks the physics whether the table
 * is within reach.
 */
#include "screens/tables/Table.h"

#include "core/util/LayerMasks.h"
#include "engine/physics/CharacterCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Display.h"
#include "engine/ui/Ui.h"
#include "hud/PlayerUIManager.h"
#include "hud/widgets/ResourceHolder.h"
#include "items/inventory/InventoryManager.h"
#include "screens/crafting/CraftingUI.h"
#include "support/GameApp.h"
#include "support/Taps.h"

#include <cmath>

namespace ironhold {
namespace {

using namespace testing;

struct TableTest : Test {
    CraftingUI& Open() {
        // Both callbacks belong to the app's owner and count into the fixture, so a test can tell
        // a late or repeated call from a single one.
        table.OpenTableUI({&app.owner, [this] { ++updates; }}, {&app.owner, [this] { ++closings; }});
        app.StepFrames(3);
        return *table.tableUIObj->Get<CraftingUI>();
    }

    GameApp app;
    Table& table = *Instantiate(CraftingTable::Build).Get<Table>();
    int updates = 0;
    int closings = 0;
};

TEST_F(TableTest, TheScreenReplacesTheHudUntilItIsClosed) {
    auto& hud = *Assets::CreateNow(PlayerUIManager::templateKey)->Get<PlayerUIManager>();
    hud.LoadingFinished({});
    app.StepSeconds(10);
    hud.ShowUI();
    app.StepSeconds(2);
    ASSERT_EQ(hud.ui->alpha, 1);

    CraftingUI& screen = Open();
    Open();
    EXPECT_EQ(app.CountEvents("crafting_table"), 1) << "a second press opens no second screen";
    app.StepSeconds(2);
    EXPECT_EQ(hud.ui->alpha, 0);
    // Opening may already have caused updates, so only the difference from here is checked. After
    // closing, the same notice must leave the count alone.
    const int before = updates;
    InventoryManager::LoadoutUpdated();
    EXPECT_EQ(updates, before + 1);

    Tap(app, *screen.finishButton);
    app.StepSeconds(2);
    EXPECT_EQ(World::Find<CraftingUI>(), nullptr);
    EXPECT_EQ(hud.ui->alpha, 1);
    EXPECT_EQ(closings, 1);
    InventoryManager::LoadoutUpdated();
    EXPECT_EQ(updates, before + 1);
}

TEST_F(TableTest, TheCountersFollowTheBalances) {
    const CraftingUI& screen = Open();
    InventoryManager::AddWeaponResources(70);
    InventoryManager::SpendColonyResources(30);
    app.StepSeconds(5);
    EXPECT_EQ(screen.weaponResources->resourceAmount, InventoryManager::WeaponResources());
    EXPECT_EQ(screen.colonyResources->resourceAmount, InventoryManager::ColonyResources());
}

TEST_F(TableTest, OnlyATabletGetsTheSquareReference) {
    EXPECT_EQ(Open().GetObject().Get<Canvas>()->referenceResolution, Vec2(1280, 720));
    table.CloseUI();
    // The display changes while the screen is closed, so it is the second opening that has to pick
    // the other reference size. 1400 by 1000 is a ratio of 1.4, against 1.78 for 1280 by 720.
    Display::EditFacts().size = {1400, 1000};
    EXPECT_EQ(Open().GetObject().Get<Canvas>()->referenceResolution, Vec2(800, 800));
}

TEST_F(TableTest, AScreenThatCannotBeMadeLeavesTheTableUsable) {
    // The real key is kept so that the same table can be opened properly afterwards. The failed
    // attempt gets empty callbacks, so the single closing counted at the end comes from the second
    // one.
    const std::string key = std::exchange(table.tableUIRef, "Prefabs/Nothing");
    table.OpenTableUI({}, {});
    app.StepFrames(2);
    EXPECT_THAT(app.TakeErrors(), Contains("Error creating table ui"));
    table.tableUIRef = key;
    Tap(app, *Open().finishButton);
    EXPECT_EQ(closings, 1);
}

TEST_F(TableTest, IsInReachWhereverABodyStandsAgainstItButOnlyFromNearby) {
    constexpr float bodyRadius = 0.42f;
    // The sphere is centred half a metre above the feet, so the height of its centre takes up part
    // of the 1.1 metre radius.
    const auto inReach = [](Vec3 feet) {
        return !Physics::OverlapSphere(feet + Axis::up * 0.5f, 1.1f, {Partition::Default, LayerMasks::crafters})
                    .empty();
    };
    auto& walker = Object::Create("Walker").Add<CharacterCollider>(bodyRadius, 1.8f);
    for (const Vec3& side : {Axis::forward, -Axis::forward, Axis::right, -Axis::right}) {
        EXPECT_FALSE(inReach(side * 1.8f)) << "only from nearby";
        // Well off the middle too, which at the ends of the bench is nearly as far as it reaches.
        for (const float across : {0.0f, 0.4f}) {
            SCOPED_TRACE(testing::Message() << side.x << ", " << side.z << " and " << across << " across");
            walker.GetObject().SetPosition(side * 3.0f + glm::cross(side, Axis::up) * across);
            // Sixty steps of 0.05 cover the whole 3 metres to the middle, so only the table itself
            // can stop the walker short of it.
            for (int step = 0; step < 60; ++step)
                walker.Move(-side * 0.05f);
            const Vec3 against = walker.GetObject().Position();
            EXPECT_GT(glm::dot(against, side), 0.8f) << "the table is solid";
            EXPECT_TRUE(inReach(against));
            EXPECT_FALSE(inReach(against + side * 0.6f));
        }
    }
    // Round each corner, where a body touches the bench at its corner post, farthest from the middle.
    const Vec3 corner{0.9f, 0, 0.45f};
    for (const Vec2& quadrant : {Vec2{1, 1}, Vec2{-1, 1}, Vec2{1, -1}, Vec2{-1, -1}})
        for (float degrees = 0; degrees <= 90; degrees += 15) {
            const Vec3 out{quadrant.x * std::cos(glm::radians(degrees)), 0,
                           quadrant.y * std::sin(glm::radians(degrees))};
            // For quadrant (1, 1) at 0 degrees, the corner (0.9, 0.45) plus 0.43 along x gives
            // (1.33, 0.45). The extra 0.01 keeps the body from overlapping the post.
            const Vec3 touching = corner * Vec3{quadrant.x, 0, quadrant.y} + out * (bodyRadius + 0.01f);
            SCOPED_TRACE(testing::Message() << "at " << touching.x << ", " << touching.z);
            walker.GetObject().SetPosition(touching);
            // An empty move lets the collider push the body out of anything it overlaps. If it
            // stays where it was put, the spot is one a player can really stand on.
            walker.Move({});
            ASSERT_LT(glm::distance(walker.GetObject().Position(), touching), 0.01f) << "a body stands there";
            EXPECT_TRUE(inReach(touching));
            EXPECT_FALSE(inReach(touching + out * 0.6f));
        }
}

} // namespace
} // namespace ironhold
