/*
 * Runs coroutines that pause themselves, and resumes them once what they wait for has come. Start
 * runs a routine up to its first wait and keeps it in a list that two app phases walk: one serves
 * waits for a physics step, the other waits for time. Every Resume notes the next wait, which
 * IsDue then tests.
 */
#include "engine/scene/Scheduler.h"

#include "engine/base/Time.h"
#include "engine/scene/Component.h"

namespace ironhold {

RoutineHandle::RoutineHandle(RunningRoutine& routine) : routine(routine) {}

RoutineHandle::operator bool() const {
    return routine && routine->IsAlive();
}

void RoutineHandle::Stop() {
    if (routine)
        routine->Stop();
}

RunningRoutine::RunningRoutine(Routine routine, Component& owner, std::optional<std::uint32_t> epoch)
    : routine(std::move(routine)), owner(owner), epoch(epoch) {}

bool RunningRoutine::IsAlive() const {
    // Without an epoch the routine ignores changes of its owner's routineEpoch.
    return !IsGone() && owner && (!epoch || *epoch == owner->routineEpoch);
}

bool RunningRoutine::IsDue(bool afterPhysicsStep) const {
    if (wantsPhysicsStep)
        return afterPhysicsStep;
    // The frame test keeps a wait of zero seconds from resuming twice in one frame: begun in frame
    // 7, it is due from frame 8.
    return !afterPhysicsStep && Time::Now() >= wakeTime && Time::Frame() > waitingSinceFrame;
}

void RunningRoutine::Resume() {
    routine.coroutine.resume();
    if (routine.coroutine.done())
        Stop();
    // A wait that is a whole number of frames long must not miss its frame by a rounding error.
    constexpr double rounding = 1e-5;
    // A wait of 0.5 seconds begun at time 10 is over from 10.49999.
    wakeTime = Time::Now() + routine.coroutine.promise().seconds - rounding;
    waitingSinceFrame = Time::Frame();
    wantsPhysicsStep = routine.coroutine.promise().wantsPhysicsStep;
}

Scheduler::Scheduler() {
    App::On(Phase::PhysicsStepWaits).Subscribe(this, [this] { ResumeDue(true); });
    App::On(Phase::Routines).Subscribe(this, [this] {
        ResumeDue(false);
        // Erased only after the walk, because a resumed routine may stop itself or others and the
        // walk goes by index.
        std::erase_if(routines, [](const auto& routine) { return !routine->IsAlive(); });
    });
}

RoutineHandle Scheduler::Start(Routine routine, Component& owner, std::optional<std::uint32_t> epoch) {
    RunningRoutine& running =
        *routines.emplace_back(std::make_unique<RunningRoutine>(std::move(routine), owner, epoch));
    // The routine may start others here and make the vector grow. The reference survives that, as
    // each entry is allocated on its own.
    running.Resume();
    return RoutineHandle{running};
}

void Scheduler::ResumeDue(bool afterPhysicsStep) {
    // Routines started on the way have already had their turn.
    for (std::size_t i = 0, count = routines.size(); i < count; ++i)
        if (RunningRoutine& routine = *routines[i]; routine.IsDue(afterPhysicsStep) && routine.IsAlive())
            routine.Resume();
}

} // namespace ironhold
