/*
 * Keeps each static collider twice, as a leaf in a Bullet bounding-box tree and as an entry in a
 * map by instance id. The tree answers both area and ray queries through one recursive walk, while
 * the map finds the leaf to look up or remove. Additions only raise a counter; the next query pays
 * for rebalancing.
 */
#include "engine/physics/StaticTree.h"

#include "engine/physics/BulletTypes.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

namespace ironhold {
namespace {

constexpr std::size_t additionsBeforeBalancing = 32;
/// Branches with no more leaves than this are built by the thorough, slow method.
constexpr int thoroughBranchSize = 8;

// The tree's own walks allocate a stack each time.
template <class Test>
void Walk(const btDbvtNode* node, const Test& test, std::vector<const PlacedCollider*>& found) {
    // A branch that fails the test drops everything beneath it. An empty tree has a null root and
    // finds nothing.
    if (!node || !test(Bounds{FromBullet(node->volume.Mins()), FromBullet(node->volume.Maxs())}))
        return;
    if (node->isleaf()) {
        found.push_back(static_cast<const PlacedCollider*>(node->data));
    } else {
        Walk(node->childs[0], test, found);
        Walk(node->childs[1], test, found);
    }
}

} // namespace

StaticTree::StaticTree() : tree(std::make_unique<btDbvt>()) {}

StaticTree::~StaticTree() = default;

const PlacedCollider& StaticTree::Add(const PlacedCollider& placed) {
    // The tree stores a pointer into this map entry, which works because an unordered_map never
    // moves its elements when it grows.
    Leaf& leaf = leaves[placed.collider->InstanceId()];
    leaf.placed = placed;
    leaf.node =
        tree->insert(btDbvtVolume::FromMM(ToBullet(placed.bounds.min), ToBullet(placed.bounds.max)), &leaf.placed);
    ++addedSinceBalancing;
    return leaf.placed;
}

bool StaticTree::Remove(const Collider& collider) {
    const auto leaf = leaves.find(collider.InstanceId());
    if (leaf == leaves.end())
        return false;
    // The node must leave the tree before the entry is erased, or the tree would point at freed
    // memory.
    tree->remove(leaf->second.node);
    leaves.erase(leaf);
    return true;
}

const PlacedCollider* StaticTree::Find(const Collider& collider) const {
    const auto leaf = leaves.find(collider.InstanceId());
    return leaf == leaves.end() ? nullptr : &leaf->second.placed;
}

void StaticTree::Collect(const Bounds& bounds, std::vector<const PlacedCollider*>& found) {
    Walk(
        BalancedRoot(), [&](const Bounds& box) { return Overlap(box, bounds); }, found);
}

void StaticTree::Collect(Vec3 origin, Vec3 direction, float maxDistance, std::vector<const PlacedCollider*>& found) {
    // A zero component becomes 1e-20, so its inverse is a huge finite number. Dividing by zero
    // would give infinity, and infinity times a zero offset is NaN.
    const Vec3 inverse = 1.0f / glm::mix(direction, Vec3{1e-20f}, glm::equal(direction, Vec3{0}));
    const auto isCrossed = [&](const Bounds& box) {
        const Vec3 toMin = (box.min - origin) * inverse;
        const Vec3 toMax = (box.max - origin) * inverse;
        const Vec3 entry = glm::min(toMin, toMax);
        const Vec3 exit = glm::max(toMin, toMax);
        // The ray crosses when it has entered all three slabs before leaving any. The 0 rejects
        // boxes behind the origin but accepts one around it.
        return std::max({entry.x, entry.y, entry.z, 0.0f}) <= std::min({exit.x, exit.y, exit.z, maxDistance});
    };
    Walk(BalancedRoot(), isCrossed, found);
}

const btDbvtNode* StaticTree::BalancedRoot() {
    // Not the incremental optimiser: that orders nodes by address, which differs from run to run.
    if (addedSinceBalancing >= additionsBeforeBalancing) {
        // This replaces the branches and keeps the leaf nodes, so the node pointers in `leaves`
        // stay valid.
        tree->optimizeTopDown(thoroughBranchSize);
        addedSinceBalancing = 0;
    }
    return tree->m_root;
}

} // namespace ironhold
