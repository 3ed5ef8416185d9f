#pragma once

#include "engine/base/Math.h"
#include "engine/base/Random.h"

#include <vector>

namespace ironhold {

/// Leads a walker over the navigation mesh, and around the crates and people that the mesh does not know of.
class Wayfinder {
public:
    explicit Wayfinder(RandomStream& random) : random(random) {}

    /// In metres along the mesh; infinite where there is no way.
    static float Length(Vec3 from, Vec3 to);

    /// The way to walk in this frame, of length 1.
    Vec3 Direction(Vec3 position, Vec3 goal);

private:
    void WatchProgress(Vec3 position, Vec3 ahead);

    RandomStream& random;
    /// The next one last.
    std::vector<Vec3> corners;
    Vec3 plannedGoal;
    double planTime = 0;
    double lastUseTime = 0;
    Vec3 checkedPosition;
    double checkTime = 0;
    Vec3 sidestep;
    double sidestepEndTime = 0;
};

} // namespace ironhold
