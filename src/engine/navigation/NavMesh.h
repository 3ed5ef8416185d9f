#pragma once

#include "engine/scene/Object.h"

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace ironhold {

class BakedMesh;

/// Where characters can walk: the ground, y = 0, within `area` and clear of the static solid colliders. Of ground that
/// is cut into pieces only the largest counts, so every point of the mesh can be reached from every other. A map
/// carries one, which serves all partitions; it is baked on first use, and in its first frame at the latest.
class NavMesh : public Component {
public:
    /// How far every point of the mesh keeps from walls, a little more than a character's radius, and the room that it
    /// needs overhead.
    static constexpr float clearance = 0.43f;
    static constexpr float headroom = 1.8f;

    /// `area` is in the world's x and z.
    explicit NavMesh(Rect area);
    ~NavMesh() override;

    // These ask the running mesh that was enabled last, and find nothing without one.

    /// The mesh's nearest point, if that is within `maxDistance`.
    static std::optional<Vec3> Sample(Vec3 point, float maxDistance);
    /// The corners of the way between the mesh's points nearest to `from` and `to`, both ends included. Empty when
    /// either is farther than `maxDistance` from the mesh.
    static std::vector<Vec3> FindPath(Vec3 from, Vec3 to, float maxDistance = 1);
    /// Whether `FindPath` would find a way. Unlike it, this allocates nothing.
    static bool IsReachable(Vec3 from, Vec3 to, float maxDistance = 1) {
        return !Corners(from, to, maxDistance).empty();
    }

    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;

private:
    friend class NavAgent;

    static BakedMesh* Current();
    /// What `FindPath` returns, held by the current mesh until its next search.
    static std::span<const Vec3> Corners(Vec3 from, Vec3 to, float maxDistance);
    BakedMesh& Baked();

    Rect area;
    std::unique_ptr<BakedMesh> baked;
};

} // namespace ironhold
