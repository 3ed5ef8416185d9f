#pragma once

#include "engine/physics/Collider.h"

#include <optional>
#include <span>
#include <vector>

namespace ironhold {

enum class Triggers { Hit, Ignore };

/// Which colliders a query sees: `{GetObject().GetPartition(), LayerMasks::buildings, Triggers::Ignore}`.
struct QueryFilter {
    QueryFilter(Partition partition, LayerMask layers = allLayers, Triggers triggers = Triggers::Hit)
        : partition(partition), layers(layers), triggers(triggers) {}

    /// The asker's. Static colliders are seen from all.
    Partition partition;
    LayerMask layers;
    Triggers triggers;
};

struct RayHit {
    Collider* collider = nullptr;
    /// The collider's own object.
    Object* object = nullptr;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

/// Questions to the current app's colliders, answered from where their objects are now.
namespace Physics {

constexpr Vec3 gravity{0, -9.81f, 0};

/// The nearest hit. `direction` may have any length. A collider that contains `origin` is skipped.
std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, const QueryFilter& filter);
std::optional<RayHit> Linecast(Vec3 from, Vec3 to, const QueryFilter& filter);

/// The colliders that reach into a sphere, those whose objects are nearest to `center` first.
std::vector<Collider*> OverlapSphere(Vec3 center, float radius, const QueryFilter& filter);
/// The same without allocating: fills `buffer` with as many of the nearest as fit, and returns the filled part.
std::span<Collider*> OverlapSphere(Vec3 center, float radius, const QueryFilter& filter, std::span<Collider*> buffer);

} // namespace Physics
} // namespace ironhold
