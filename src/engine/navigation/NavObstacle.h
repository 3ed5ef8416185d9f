#pragma once

#include "engine/scene/Object.h"

namespace ironhold {

/// Something round that the agents of its partition walk around, though the mesh knows nothing of it: a player, a
/// crate that was spawned.
class NavObstacle : public Component {
public:
    explicit NavObstacle(float radius = 0.4f) : radius(radius) {}

    float radius;

    void OnEnable() override;
    void OnDisable() override;
    void OnPartitionChanged() override;

protected:
    friend class Crowds;

    /// Once a frame, with everyone in the partition, this one included.
    virtual void Advance(float seconds, std::span<NavObstacle* const> crowd);

private:
    friend class NavAgent;

    Vec3 position;
    Partition partition = Partition::Default; // The one that lists it.
};

} // namespace ironhold
