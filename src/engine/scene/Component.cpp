/*
 * Moves a component through creation, running and destruction by comparing its flags with what its
 * object's activity asks for, and starts its routines. `CreateIfDue` goes before `UpdateRunning`,
 * since only a created component can run. Each flag changes before its hook is called, so a hook
 * that comes back in finds the new state.
 */
#include "engine/scene/Component.h"

#include "engine/base/App.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"

namespace ironhold {
namespace {

// `function` is taken by value, so the coroutine's frame keeps it through the wait.
Routine CallAfter(float seconds, SmallFunction<void()> function) {
    co_await Seconds{seconds};
    function();
}

} // namespace

void Component::SetEnabled(bool value) {
    enabled = value;
    UpdateRunning();
}

void Component::Remove() {
    World::Get().doomedComponents.emplace_back(this);
}

void Component::RemoveNow() {
    if (dying)
        return;
    dying = true;
    object->MarkTreeChanged();
    // With `dying` set this can only stop the component, so `OnDisable` comes before `OnDestroy`.
    UpdateRunning();
    DestroyIfCreated();
    Retire();
    World::Get().objectsToSweep.emplace_back(object);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!object->IsActiveInHierarchy() || IsGone())
        return {};
    // `StopAllRoutines` raises the epoch, so a routine started at 4 is out of date at 5.
    return App::Static<Scheduler>().Start(std::move(routine), *this, routineEpoch);
}

RoutineHandle Component::StartTask(Routine routine) {
    if (IsGone())
        return {};
    return App::Static<Scheduler>().Start(std::move(routine), *this, std::nullopt);
}

RoutineHandle Component::CallLater(float seconds, SmallFunction<void()> function) {
    return StartTask(CallAfter(seconds, std::move(function)));
}

void Component::CreateIfDue() {
    if (created || dying || !object->IsActiveInHierarchy())
        return;
    created = true;
    OnCreate();
}

void Component::UpdateRunning() {
    const bool shouldRun = created && enabled && !dying && object->IsActiveInHierarchy();
    if (running == shouldRun)
        return;
    running = shouldRun;
    if (running) {
        World::Get().hookLists.Add(*this);
        OnEnable();
    } else {
        World::Get().hookLists.Remove(*this);
        OnDisable();
    }
}

void Component::DestroyIfCreated() {
    dying = true;
    if (std::exchange(created, false))
        OnDestroy();
}

} // namespace ironhold
