/*
 * Builds an exit from bare parts and checks its door, layer and highlight as it opens and closes.
 * Parts are added inside the Instantiate callback, and frames are stepped before the checks that
 * need the exit to have started.
 */
#include "raid/exits/Exit.h"

#include "core/util/LayerMasks.h"
#include "engine/render/Highlight.h"
#include "engine/scene/World.h"
#include "support/TestApp.h"

namespace ironhold {
namespace {

// Neither at the origin nor unturned, so that a door put back to a default pose would be noticed.
const Transform shut{{1, 0, 0}, AngleAxis(20, Axis::up)};

Exit& CreateExit(bool alwaysOpen, bool hasDoor) {
    const Object& gate = Instantiate([=](Object& object) {
        object.Add<Highlight>();
        auto& exit = object.Add<Exit>(ExitData{"Gate", Scenes::ExitScene::TheNorth, {0, 90, 0}, {2, 0, 0}, alwaysOpen});
        if (hasDoor) {
            exit.door = object.CreateChild("Door");
            exit.door->SetLocal(shut);
        }
    });
    return *gate.Get<Exit>();
}

TEST(Exit, OpensOnceAndClosesToWhereItsDoorBegan) {
    TestApp app;
    Exit& exit = CreateExit(false, true);
    const Highlight& highlight = *exit.GetObject().Get<Highlight>();
    app.StepFrames();
    exit.SetHightlight(true);
    EXPECT_EQ(exit.GetObject().Layer(), LayerMasks::defaultLayer);
    EXPECT_FALSE(highlight.highlighted);

    exit.OpenExit();
    exit.OpenExit();
    exit.SetHightlight(true);
    EXPECT_EQ(exit.GetObject().Layer(), LayerMasks::exitLayer);
    EXPECT_TRUE(highlight.highlighted);
    // The shut angle of 20 plus the 90 of the exit data. The second OpenExit must not turn the
    // door by another 90. The position is replaced, not added to, or x would be 3.
    EXPECT_NEAR(ToEuler(exit.door->LocalRotation()).y, 110, 0.01f);
    EXPECT_EQ(exit.door->LocalPosition(), Vec3(2, 0, 0));

    exit.CloseExit();
    EXPECT_EQ(exit.GetObject().Layer(), LayerMasks::defaultLayer);
    EXPECT_EQ(exit.door->Local(), shut);
}

TEST(Exit, OneThatIsAlwaysOpenOpensOnItsFirstFrameEvenWithoutADoor) {
    TestApp app;
    const Exit& exit = CreateExit(true, false);
    EXPECT_FALSE(exit.IsOpen());
    app.StepFrames();
    EXPECT_TRUE(exit.IsOpen());
    EXPECT_STREQ(exit.GetExitScene(), "TheNorthLoading");
}

} // namespace
} // namespace ironhold
