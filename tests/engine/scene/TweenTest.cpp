/*
 * Runs tweens on an object over simulated time and checks their start value, end value and
 * completion, then samples the easing curves for jumps.
 */
#include "engine/scene/Tween.h"
#include "support/Matchers.h"
#include "support/TestApp.h"

namespace ironhold {
namespace {

struct TweenTest : testing::Test {
    TestApp app;
    Object& object = Object::Create("target");
    int completions = 0;
    Callback<> count{&app.owner, [this] { ++completions; }};
};

TEST_F(TweenTest, StartsFromWhereTheValueIsAfterItsDelayAndEndsExactly) {
    Tween::Position(object, {10, 0, 0}, 1).With(Ease::OutQuad).After(1).OnComplete(count);
    app.StepSeconds(0.5f);
    object.SetPosition({2, 0, 0});
    app.StepSeconds(1);
    // The tween starts at 1 s from x = 2, where the object was moved meanwhile. At 1.5 s it is
    // half through, where OutQuad gives 0.75: 2 + 0.75 * 8 = 8.
    EXPECT_THAT(object.Position(), IsNear(Vec3{8, 0, 0}));
    app.StepSeconds(1);
    EXPECT_EQ(object.Position(), Vec3(10, 0, 0));
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, DiesUncompletedWithItsTargetOrWhenCancelled) {
    Object& doomed = Object::Create("doomed");
    Tween::Scale(doomed, Vec3{2}, 1).OnComplete(count);
    Tween::Scale(object, Vec3{2}, 1).OnComplete(count);
    doomed.Destroy();
    Tween::Cancel(object);
    app.StepSeconds(2);
    EXPECT_EQ(completions, 0);
    // Cancelled before any time passed, the tween never touched the scale.
    EXPECT_EQ(object.LocalScale(), Vec3{1});
}

TEST(EaseTest, EveryCurveRunsFromZeroToOneWithoutAJump) {
    // Neighbouring samples lie 0.001 apart and may differ by up to 0.04, which leaves room for
    // steep curves but not for a break between their pieces.
    for (std::size_t i = 0; i < EnumNames(Ease{}).size(); ++i)
        for (float t = 0; t < 1; t += 0.001f)
            ASSERT_NEAR(Eased(static_cast<Ease>(i), t), Eased(static_cast<Ease>(i), t + 0.001f), 0.04f)
                << i << " " << t;
}

} // namespace
} // namespace ironhold
