#pragma once

#include "engine/base/App.h"
#include "engine/physics/BodySolver.h"
#include "engine/physics/ContactList.h"
#include "engine/physics/StaticTree.h"

#include <map>

namespace ironhold {

/// The current app's running colliders and bodies. The game asks through `Physics`.
///
/// Static colliders are in trees that all partitions share. A partition is only a list of its moving colliders, a few
/// dozen, whose shapes are read from their objects when needed. No list is ever in the order of addresses.
class PhysicsWorld : public Tracked {
public:
    PhysicsWorld();
    static PhysicsWorld& Get() { return App::Static<PhysicsWorld>(); }

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Repartition(Collider& collider);
    void Add(RigidBody& body) { bodies.push_back(&body); }
    void Remove(RigidBody& body) { std::erase(bodies, &body); }

    // Queries. A span that one returns lasts until the next.

    std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, const QueryFilter& filter);
    std::span<Collider* const> OverlapSphere(Vec3 center, float radius, const QueryFilter& filter);
    /// The obstacles and characters within `bounds` that can stop `mover`.
    std::span<const PlacedCollider> SolidsNear(const Collider& mover, const Bounds& bounds);
    std::span<const PlacedCollider* const> StaticSolidsIn(const Bounds& bounds);

    std::size_t PartitionCount() const { return partitions.size(); }

private:
    static PlacedCollider Place(Collider& collider);
    std::span<Collider* const> MovingIn(Partition partition) const;
    /// Those that can stop a body or a character. Valid until the next call.
    std::span<const PlacedCollider> MovingSolidsIn(Partition partition);
    void Unlist(Collider& collider);
    bool CanMeet(const Collider& a, const Collider& b) const;

    void Step();
    void StepBody(RigidBody& body);
    /// Only where one side or the other has somebody to tell: a contact that nobody hears of changes nothing.
    void FindTriggerContacts(std::span<Collider* const> moving);
    void TestTrigger(const PlacedCollider& a, const PlacedCollider& b);

    StaticTree staticSolids;
    StaticTree staticTriggers;
    std::map<Partition, std::vector<Collider*>> partitions;
    std::vector<RigidBody*> bodies;
    ContactList contacts;
    BodySolver solver;

    struct PlacedRange {
        Partition partition;
        std::size_t begin;
        std::size_t end;
    };

    bool isStepping = false;
    // Kept for their capacity.
    std::vector<PlacedCollider> stepSolids; // In ranges, for the partitions that the step has asked about.
    std::vector<PlacedRange> stepSolidRanges;
    std::vector<PlacedCollider> movingSolids;
    std::vector<const PlacedCollider*> candidates;
    std::vector<PlacedCollider> placed;
    std::vector<Collider*> overlaps;
};

} // namespace ironhold
