#pragma once

#include "engine/physics/Physics.h"

#include <memory>
#include <unordered_map>
#include <vector>

struct btDbvt;
struct btDbvtNode;

namespace ironhold {

/// A running collider and where it is.
struct PlacedCollider {
    Collider* collider = nullptr;
    Shape shape;
    Bounds bounds;
    bool isCharacter = false;
    /// Whether its object has a component that hears of contacts. Kept current for the moving colliders of a partition.
    bool isListened = false;
};

/// Static colliders in a tree of boxes.
class StaticTree {
public:
    StaticTree();
    ~StaticTree();

    /// Where the tree keeps it, which stays put until it is removed.
    const PlacedCollider& Add(const PlacedCollider& placed);
    /// False when it was not here.
    bool Remove(const Collider& collider);
    const PlacedCollider* Find(const Collider& collider) const;

    /// Appends those whose bounds overlap `bounds`.
    void Collect(const Bounds& bounds, std::vector<const PlacedCollider*>& found);
    /// Appends those whose bounds a ray crosses.
    void Collect(Vec3 origin, Vec3 direction, float maxDistance, std::vector<const PlacedCollider*>& found);

private:
    struct Leaf {
        PlacedCollider placed;
        btDbvtNode* node = nullptr;
    };

    const btDbvtNode* BalancedRoot();

    std::unique_ptr<btDbvt> tree;
    std::unordered_map<int, Leaf> leaves; // By instance id.
    std::size_t addedSinceBalancing = 0;
};

} // namespace ironhold
