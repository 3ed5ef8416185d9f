/*
 * Checks that apps living side by side keep their state apart, that the seed alone decides
 * gameplay draws, how an event treats subscribers that go while it is raised, and which way Euler
 * angles turn.
 */
#include "engine/base/Random.h"
#include "support/Matchers.h"
#include "support/TestApp.h"

namespace ironhold {
namespace {

TEST(AppTest, EachAppHasItsOwnStaticsClockAndLog) {
    TestApp first;
    App::Static<int>() = 1;
    Log::Info("only in the first");
    TestApp second;
    second.StepSeconds(1);
    EXPECT_EQ(App::Static<int>(), 0);
    EXPECT_EQ(Log::Count("only"), 0);

    // Stepping the first app makes it the current one again, so the same static calls now read its
    // values. Its frame count is 1, untouched by the second that the other app ran.
    first.StepFrames();
    EXPECT_EQ(App::Static<int>(), 1);
    EXPECT_EQ(Log::Count("only"), 1);
    EXPECT_EQ(Time::Frame(), 1);
}

TEST(AppTest, TheSeedDecidesTheGameWhateverIsDrawnForShow) {
    const auto draw = [](std::uint64_t seed, bool forShowToo) {
        TestApp app{{}, seed};
        // Every run seeds this alike, so if gameplay drew from it, app seeds 1 and 2 would give
        // the same number.
        Random::Seed(123);
        if (forShowToo)
            Random::Cosmetic().Next();
        return Random::Gameplay().Next();
    };
    EXPECT_EQ(draw(1, false), draw(1, true));
    EXPECT_NE(draw(1, false), draw(2, false));
}

TEST(EventTest, RunsASnapshotInOrderLessThoseWhoseOwnerHasGone) {
    TestApp app;
    Event<> event;
    Tracked removed;
    auto destroyed = std::make_unique<Tracked>();
    std::string calls;
    event.Subscribe(&app.owner, [&] {
        calls += 'a';
        event.Unsubscribe(&removed);
        destroyed.reset();
    });
    event.Subscribe(&removed, [&] { calls += 'b'; });
    event.Subscribe(destroyed.get(), [&] { calls += 'c'; });
    event.Raise();
    event.Raise();
    // The first raise runs b although a has just unsubscribed it, but skips c, whose owner is
    // destroyed. The second raise has only a left.
    EXPECT_EQ(calls, "aba");
}

TEST(MathTest, EulerAnglesTurnTheStatedWayAndReadBackPositive) {
    EXPECT_THAT(FromEuler({0, 90, 0}) * Axis::forward, IsNear(Axis::right));
    // The turn about x comes first and points forward down, where the turn about y leaves it. In
    // the other order the result would be right.
    EXPECT_THAT(FromEuler({90, 90, 0}) * Axis::forward, IsNear(-Axis::up));
    EXPECT_THAT(FromEuler({0, 90, 90}) * Axis::right, IsNear(Axis::up));
    // Negative angles come back a full turn higher: -30 as 330 and -45 as 315.
    EXPECT_THAT(ToEuler(FromEuler({-30, -45, 10})), IsNear(Vec3{330, 315, 10}));
    for (const Vec3& direction : {Vec3{0.6f, 0, -0.8f}, Axis::up, -Axis::up})
        EXPECT_THAT(LookRotation(direction) * Axis::forward, IsNear(direction));
}

} // namespace
} // namespace ironhold
