/*
 * Turns paths over the navigation mesh into a heading for each frame. Direction keeps a list of
 * corners, drops those it has reached and heads for the next one. It passes that heading to
 * WatchProgress, which can overrule it for a moment with a sidestep when the walker gets stuck, so
 * Direction has to be called steadily while walking.
 */
#include "playtest/Wayfinder.h"

#include "engine/base/Time.h"
#include "engine/navigation/NavMesh.h"

#include <algorithm>

namespace ironhold {
namespace {

/// How far from the mesh a goal may lie.
constexpr float goalReach = 4;
constexpr float cornerReach = 0.4f;
constexpr float planSeconds = 0.5f;
/// A walker who gains less than this in that time is blocked.
constexpr float progressMetres = 0.5f;
constexpr float progressSeconds = 0.8f;
constexpr float sidestepSeconds = 0.5f;
constexpr float sidestepDegrees = 100;

} // namespace

float Wayfinder::Length(Vec3 from, Vec3 to) {
    const std::vector<Vec3> path = NavMesh::FindPath(from, to, goalReach);
    float length = path.empty() ? infinity : 0;
    for (std::size_t i = 1; i < path.size(); ++i)
        length += glm::distance(path[i - 1], path[i]);
    return length;
}

Vec3 Wayfinder::Direction(Vec3 position, Vec3 goal) {
    const double now = Time::Now();
    if (now - planTime > planSeconds || glm::distance(goal, plannedGoal) > 1) {
        corners = NavMesh::FindPath(position, goal, goalReach);
        // Reversed so that the next corner is at the back, where pop_back takes it off cheaply.
        std::ranges::reverse(corners);
        plannedGoal = goal;
        planTime = now;
    }
    while (!corners.empty() && glm::length(Flat(corners.back() - position)) < cornerReach)
        corners.pop_back();

    // With no corner left, or no path at all, the walker heads straight for the goal.
    const Vec3 ahead = Normalized(Flat((corners.empty() ? goal : corners.back()) - position));
    WatchProgress(position, ahead);
    return now < sidestepEndTime ? sidestep : ahead;
}

void Wayfinder::WatchProgress(Vec3 position, Vec3 ahead) {
    const double now = Time::Now();
    // After more than half a second without a call the old checkpoint proves nothing, so measuring
    // starts afresh instead of reporting a block.
    const bool hasPaused = now - std::exchange(lastUseTime, now) > planSeconds;
    if (!hasPaused && now - checkTime < progressSeconds)
        return;
    if (!hasPaused && glm::distance(position, checkedPosition) < progressMetres) {
        // A gain of 0.3 m in 0.8 s is too little, so the walker turns 100 degrees to a random
        // side, slightly backwards, for half a second.
        sidestep = AngleAxis(random.Value() < 0.5f ? sidestepDegrees : -sidestepDegrees, Axis::up) * ahead;
        sidestepEndTime = now + sidestepSeconds;
    }
    checkedPosition = position;
    checkTime = now;
}

} // namespace ironhold
