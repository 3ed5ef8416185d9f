#pragma once

#include "engine/base/Recycled.h"
#include "engine/base/Ref.h"

#include <coroutine>
#include <cstdlib>
#include <utility>

namespace ironhold {

// What a routine can wait for. They hold no state, and must stay trivially destructible: g++ 12 destroys some
// temporaries of a co_await expression twice.

/// Game time, and at least until the next frame.
struct Seconds {
    float value;
};
struct NextFrame {};
/// Resumes after the next physics step's contacts.
struct NextPhysicsStep {};

/// The return type of timed behaviour. It does nothing until a component starts it:
///
///     Routine BaseFire::MuzzleFlash() {
///         muzzleFlash->SetActive(true);
///         co_await flashDuration;
///         muzzleFlash->SetActive(false);
///     }
///     ...
///     StartRoutine(MuzzleFlash());
///
/// A routine is a named function that takes its parameters by value, never a capturing lambda. It is never resumed once
/// its component has gone; anything else that it needs after a wait it holds by `Ref`.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        float seconds = 0;
        bool wantsPhysicsStep = false;

        // Routines start and end by the dozen in a fight.
        static void* operator new(std::size_t size) { return Recycled::Take(size); }
        static void operator delete(void* frame, std::size_t size) noexcept { Recycled::Give(frame, size); }

        Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() const { return {}; }
        std::suspend_always final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() const { std::abort(); }

        std::suspend_always await_transform(Seconds wait) { return Wait(wait.value, false); }
        std::suspend_always await_transform(NextFrame) { return Wait(0, false); }
        std::suspend_always await_transform(NextPhysicsStep) { return Wait(0, true); }

    private:
        std::suspend_always Wait(float forSeconds, bool forPhysicsStep) {
            seconds = forSeconds;
            wantsPhysicsStep = forPhysicsStep;
            return {};
        }
    };

    Routine(Routine&& other) noexcept : coroutine(std::exchange(other.coroutine, {})) {}
    ~Routine() {
        if (coroutine)
            coroutine.destroy();
    }

private:
    friend class RunningRoutine;

    explicit Routine(std::coroutine_handle<promise_type> coroutine) : coroutine(coroutine) {}

    std::coroutine_handle<promise_type> coroutine;
};

class RunningRoutine;

/// Names a routine that was started. It reads as false once that has ended, however it ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(RunningRoutine& routine);

    explicit operator bool() const;
    /// Harmless when nothing runs. A routine that stops itself carries on to its next wait.
    void Stop();

private:
    Ref<RunningRoutine> routine;
};

} // namespace ironhold
