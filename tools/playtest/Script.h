#pragma once

#include "engine/base/Time.h"
#include "engine/scene/Routine.h"

namespace ironhold {

/// Something that the scripted player does over many frames. Like a `Routine` it waits for `NextFrame` or `Seconds`,
/// but it belongs to no object, so it outlasts scenes, and it can wait for another script:
///
///     co_await bot.Tap(screen->finishButton);
class [[nodiscard]] Script {
public:
    struct promise_type;

    struct Awaiter {
        promise_type& promise;
        Script& script;

        Awaiter(promise_type& promise, Script& script) : promise(promise), script(script) {}
        bool await_ready() const { return script.Advance(); }
        void await_suspend(std::coroutine_handle<>) const { promise.inner = &script; }
        void await_resume() const { promise.inner = nullptr; }
    };

    struct promise_type {
        Script* inner = nullptr;
        double wakeTime = 0;

        Script get_return_object() { return Script{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() const { return {}; }
        std::suspend_always final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() const { std::abort(); }

        Awaiter await_transform(Script&& script) { return {*this, script}; }
        std::suspend_always await_transform(NextFrame) const { return {}; }
        std::suspend_always await_transform(Seconds wait) {
            wakeTime = Time::Now() + wait.value;
            return {};
        }
    };

    Script(Script&& other) noexcept : coroutine(std::exchange(other.coroutine, {})) {}
    ~Script() {
        if (coroutine)
            coroutine.destroy();
    }

    /// Runs it up to its next wait, if the last one is over. True once it has ended.
    bool Advance() {
        const promise_type& promise = coroutine.promise();
        if (!coroutine.done() && Time::Now() >= promise.wakeTime && (!promise.inner || promise.inner->Advance()))
            coroutine.resume();
        return coroutine.done();
    }

private:
    explicit Script(std::coroutine_handle<promise_type> coroutine) : coroutine(coroutine) {}

    std::coroutine_handle<promise_type> coroutine;
};

} // namespace ironhold
