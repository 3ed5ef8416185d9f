/*
 * Steps a test app through one frame and checks the order in which its stages, hooks, routine,
 * tween and asset callback leave notes in a shared journal, then checks the order in which
 * searches return components. Taking the journal also empties it, so an expectation sees just what
 * was noted since the last take.
 */
#include "engine/base/Time.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Tween.h"
#include "support/HookProbe.h"
#include "support/TestApp.h"

namespace ironhold {
namespace {

using testing::ElementsAre;

Routine NoteNextFrame(Journal& journal) {
    co_await NextFrame{};
    journal.Note("routine");
}

TEST(Frame, RunsItsStagesInOrderWhicheverWasAskedForFirst) {
    Journal journal;
    TestApp app;
    const auto note = [&](Phase phase, const char* name) {
        App::On(phase).Subscribe(&app.owner, [&journal, name] { journal.Note(name); });
    };
    // Subscribed in exactly the reverse of the order expected below, so the order of subscription
    // cannot produce the result by chance.
    note(Phase::Drawing, "drawing");
    note(Phase::NetworkSend, "sending");
    note(Phase::Camera, "camera");
    note(Phase::Animation, "animation");
    note(Phase::Simulation, "simulation");
    note(Phase::Input, "input");
    note(Phase::NetworkReceive, "messages");
    note(Phase::ServiceAnswers, "answers");

    Assets::Create("Nothing", {}, {&app.owner, [&](Object*) { journal.Note("load"); }});
    HookProbe& probe = Object::Create("Probe").Add<HookProbe>(journal, "probe");
    Tween::Value(probe, 0, 1, Time::physicsStep, [](float) {}).OnComplete({&probe, [&] { journal.Note("tween"); }});
    probe.StartRoutine(NoteNextFrame(journal));
    App::On(Phase::LateFrameHooks).Subscribe(&probe, [&] { probe.GetObject().Destroy(); });
    journal.Take();

    // Two whole physics steps fit into 2.5, hence two pairs of step and simulation in one frame.
    // The tween lasts one step's time, so it completes in this frame too.
    app.Step(2.5f * Time::physicsStep);
    EXPECT_THAT(journal.Take(),
                ElementsAre("answers", "messages", "input", "probe first", "probe step", "simulation", "probe step",
                            "simulation", "probe frame", "routine", "tween", "load", "animation", "probe late",
                            "camera", "probe disable", "probe destroy", "sending", "drawing"));
}

TEST(Frame, FindingGoesInCreationOrderWhateverHasComeAndGone) {
    Journal journal;
    TestApp app;
    const auto create = [&] { return &Object::Create("Twin").Add<HookProbe>(journal, ""); };
    HookProbe *first = create(), *second = create(), *third = create();
    first->GetObject().DestroyNow();
    HookProbe* fourth = create();
    second->GetObject().SetActive(false);
    EXPECT_EQ(World::Find<HookProbe>(), third);

    // Placed under the fourth, the second still comes ahead of the third: the order follows
    // creation and not the hierarchy.
    second->GetObject().SetParent(&fourth->GetObject());
    second->GetObject().SetActive(true);
    EXPECT_THAT(World::FindAll<HookProbe>(), ElementsAre(second, third, fourth));
}

} // namespace
} // namespace ironhold
