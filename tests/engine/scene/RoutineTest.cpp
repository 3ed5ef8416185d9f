/*
 * Checks when routines resume, what ends them and whether their memory is released. A ticker
 * component counts each pass of an endless routine, so its total tells how often the wait came
 * due, and the fixture gives each test a fresh object with one ticker.
 */
#include "engine/scene/World.h"
#include "support/TestApp.h"

namespace ironhold {
namespace {

struct Ticker : Component {
    int ticks = 0;

    template <class Wait>
    Routine Tick(Wait wait) {
        for (;;) {
            // Counted before the wait, so starting the routine already gives one tick.
            ++ticks;
            co_await wait;
        }
    }

    Routine TickAndVanish(std::shared_ptr<int> progress) {
        GetObject().DestroyNow();
        // The owner is gone here, so from now on the routine may touch only its own parameter, not
        // the component.
        ++*progress;
        co_await NextFrame{};
        ++*progress;
    }
};

struct RoutineTest : testing::Test {
    TestApp app;
    Object& object = Object::Create("Ticker");
    Ticker& ticker = object.Add<Ticker>();
};

TEST_F(RoutineTest, RunsAtOnceAndThenAsItsWaitsFallDue) {
    Ticker& byFrame = object.Add<Ticker>();
    Ticker& byStep = object.Add<Ticker>();
    ticker.StartRoutine(ticker.Tick(Seconds{0.5f}));
    byFrame.StartRoutine(byFrame.Tick(NextFrame{}));
    byStep.StartRoutine(byStep.Tick(NextPhysicsStep{}));
    EXPECT_EQ(ticker.ticks, 1);

    app.StepSeconds(1);
    // One tick at the start plus two waits of half a second make 3. Likewise 60 frames give 61 and
    // 50 physics steps give 51.
    EXPECT_EQ(ticker.ticks, 3);
    EXPECT_EQ(byFrame.ticks, 61);
    EXPECT_EQ(byStep.ticks, 51);
}

TEST_F(RoutineTest, DeactivationEndsTimedRoutinesButNotTasks) {
    const RoutineHandle timed = ticker.StartRoutine(ticker.Tick(NextFrame{}));
    const RoutineHandle task = ticker.StartTask(ticker.Tick(NextFrame{}));

    ticker.SetEnabled(false);
    EXPECT_TRUE(timed);
    object.SetActive(false);
    object.SetActive(true);
    app.StepFrames();
    EXPECT_FALSE(timed);
    EXPECT_TRUE(task);
    // Two ticks from the two starts and one from the task in the frame stepped; the timed routine
    // added none.
    EXPECT_EQ(ticker.ticks, 3);

    object.DestroyNow();
    EXPECT_FALSE(task);
}

TEST_F(RoutineTest, MayDestroyItsOwnerAndIsThenFreed) {
    const auto progress = std::make_shared<int>(0);
    ticker.StartRoutine(ticker.TickAndVanish(progress));
    app.StepFrames(2);
    EXPECT_EQ(*progress, 1);
    // The routine held a copy of the pointer, so a count of one shows that its state was freed.
    EXPECT_EQ(progress.use_count(), 1);
}

TEST_F(RoutineTest, ScheduledCallsComeOnceAndCanBeStopped) {
    ticker.CallLater(1, [this] { ticker.ticks += 1; });
    ticker.CallLater(1, [this] { ticker.ticks += 10; }).Stop();
    app.StepSeconds(0.9f);
    EXPECT_EQ(ticker.ticks, 0);
    app.StepSeconds(2);
    EXPECT_EQ(ticker.ticks, 1);
}

} // namespace
} // namespace ironhold
