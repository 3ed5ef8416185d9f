/*
 * Advances game time each frame, pays it out in fixed physics steps, and tells wall-clock time.
 */
#include "engine/base/Time.h"

namespace ironhold {

WallTime Time::WallNow() {
    const auto& start = App::Current().Options().wallClockStart;
    const auto played = std::chrono::duration_cast<WallTime::duration>(std::chrono::duration<double>{Now()});
    return (start ? *start + played : std::chrono::system_clock::now()) + Get().skipped;
}

void Time::BeginFrame(float seconds) {
    ++frame;
    delta = seconds;
    now += seconds;
    owedToPhysics += seconds;
}

bool Time::BeginPhysicsStep() {
    if (owedToPhysics < physicsStep)
        return false;
    // The remainder carries over: 0.05 seconds owed gives two steps and leaves about 0.01.
    owedToPhysics -= physicsStep;
    return true;
}

} // namespace ironhold
