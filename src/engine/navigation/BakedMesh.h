#pragma once

// For this folder's source files only: it brings Detour's types with it.

#include "engine/base/Math.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <array>
#include <optional>
#include <span>

namespace ironhold {

struct MeshPoint {
    Vec3 position;
    dtPolyRef polygon = 0;
};

/// The polygons of a `NavMesh`, and the one search over them that everyone takes turns with.
class BakedMesh {
public:
    static constexpr int maxPathLength = 256;

    /// Bakes the static solid colliders that are running now.
    explicit BakedMesh(Rect area);

    bool IsEmpty() const { return !valid; }
    /// Unique within the app, so that an agent can tell that its mesh was replaced.
    int Id() const { return id; }

    std::optional<MeshPoint> Nearest(Vec3 point, float maxDistance) const;
    /// The polygons from `from` to `to`, or toward it when there are too many. Valid until the next call.
    std::span<const dtPolyRef> FindPolygons(const MeshPoint& from, const MeshPoint& to);
    /// The corners of the way along `polygons` from `from` to `to`, both ends included. Valid until the next call.
    std::span<const Vec3> FindCorners(const MeshPoint& from, const MeshPoint& to, std::span<const dtPolyRef> polygons);

    dtNavMeshQuery query;
    dtQueryFilter filter;

private:
    // Kept between searches, which are asked for many times a step.
    std::array<dtPolyRef, maxPathLength> path{};
    std::array<Vec3, maxPathLength> corners{};
    int id;
    bool valid = false;
};

} // namespace ironhold
