#pragma once

#include "engine/base/App.h"

#include <chrono>
#include <cstdint>

namespace ironhold {

using WallTime = std::chrono::system_clock::time_point;

/// The current app's clocks. Game time moves only between frames.
class Time {
public:
    static constexpr float physicsStep = 0.02f;

    /// Seconds of game time since the app started.
    static double Now() { return Get().now; }
    /// The length of this frame in seconds.
    static float Delta() { return Get().delta; }
    /// The number of this frame; 0 before the first.
    static std::int64_t Frame() { return Get().frame; }

    /// The date and time of day.
    static WallTime WallNow();
    /// Moves the wall clock on while no game time passes, as when the game has been closed.
    static void SkipWallClock(std::chrono::seconds span) { Get().skipped += span; }

private:
    friend class App;

    static Time& Get() { return App::Static<Time>(); }
    void BeginFrame(float seconds);
    /// Takes one physics step out of the time that is owed, if there is that much.
    bool BeginPhysicsStep();

    double now = 0;
    double owedToPhysics = 0;
    float delta = 0;
    std::int64_t frame = 0;
    std::chrono::seconds skipped{0};
};

} // namespace ironhold
