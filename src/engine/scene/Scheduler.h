#pragma once

#include "engine/scene/Routine.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace ironhold {

class Component;

/// A started routine and what it waits for.
class RunningRoutine : public Tracked, public RecycledMemory {
public:
    /// A routine with an `epoch` ends when its owner's routine epoch moves on.
    RunningRoutine(Routine routine, Component& owner, std::optional<std::uint32_t> epoch);

    bool IsAlive() const;
    bool IsDue(bool afterPhysicsStep) const;
    void Resume();
    void Stop() { Retire(); }

private:
    Routine routine;
    Ref<Component> owner;
    std::optional<std::uint32_t> epoch;
    double wakeTime = 0;
    std::int64_t waitingSinceFrame = 0;
    /// What the routine's last wait asked for, kept here with the time, so that a routine that is not due is passed
    /// over without a look at its frame or its owner.
    bool wantsPhysicsStep = false;
};

/// Resumes the app's routines, in the order in which they were started. Components are its only callers.
class Scheduler : public Tracked {
public:
    Scheduler();

    /// Runs `routine` up to its first wait.
    RoutineHandle Start(Routine routine, Component& owner, std::optional<std::uint32_t> epoch);

private:
    void ResumeDue(bool afterPhysicsStep);

    std::vector<std::unique_ptr<RunningRoutine>> routines;
};

} // namespace ironhold
