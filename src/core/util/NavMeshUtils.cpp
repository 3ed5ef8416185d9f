/*
 * Looks up points of the navigation mesh near a position, with a fixed answer when none is found.
 */
#include "core/util/NavMeshUtils.h"

#include "engine/base/Random.h"
#include "engine/navigation/NavMesh.h"

namespace ironhold::NavMeshUtils {
namespace {

std::optional<Vec3> SampleAround(Vec3 center, float distance) {
    // The random offset and the search each reach up to `distance`, so the result can lie farther
    // than that from `center`.
    return NavMesh::Sample(Flat(center + Random::InsideUnitSphere() * distance), distance);
}

} // namespace

Vec3 GetNavMeshPoint(Vec3 start) {
    return NavMesh::Sample(Flat(start), sampleDistance).value_or(Flat(start));
}

Vec3 GetNavMeshRandomPointSphere(Vec3 start, float distance) {
    return SampleAround(start, distance).value_or(start);
}

Vec3 GetNavMeshPointAwayFromTarget(Vec3 target, float distance) {
    return SampleAround(target, distance).value_or(Vec3{});
}

} // namespace ironhold::NavMeshUtils
