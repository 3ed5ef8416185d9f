#pragma once

#include "engine/base/Math.h"

/// Points of the navigation mesh, looked for at ground height.
namespace ironhold::NavMeshUtils {

constexpr float sampleDistance = 1;

/// The mesh's nearest point within `sampleDistance`, or else the ground under `start`.
Vec3 GetNavMeshPoint(Vec3 start);
/// A random point of the mesh near `start`, or else `start`.
Vec3 GetNavMeshRandomPointSphere(Vec3 start, float distance);
/// A random point of the mesh near `target`, or else zero.
Vec3 GetNavMeshPointAwayFromTarget(Vec3 target, float distance);

} // namespace ironhold::NavMeshUtils
