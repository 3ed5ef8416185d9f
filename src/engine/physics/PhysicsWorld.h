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
///
/// Beside that list a partition keeps what every query tests first, each collider's layer and whether it is a trigger,
/// so that a ray walks one small array and reads only the colliders that it may hit: across many matches the
/// colliders and their objects are far apart in memory, and reading each one's flags was most of a ray's time.
class PhysicsWorld : public Tracked {
public:
    PhysicsWorld();
    static PhysicsWorld& Get() { return App::Static<PhysicsWorld>(); }

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Repartition(Collider& collider);
    /// After the layer of a running collider's object, or whether the collider is a trigger, has changed.
    void Relayer(const Collider& collider);
    /// After a running collider's object, or the collider itself, has changed whether anyone hears of its contacts.
    void Relisten(const Collider& collider);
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
    /// What a query tests of a moving collider before it looks at the collider.
    struct QueryFlags {
        LayerMask layers;
        bool isTrigger;
    };

    struct MovingColliders {
        std::vector<Collider*> colliders;
        std::vector<QueryFlags> flags; // Of each of them, in the same order.
        /// The same colliders as the trigger search last placed them, in order along x. Kept from step to step: most
        /// move little or not at all in one, so the order needs only a few moves to be right again.
        std::vector<PlacedCollider> sweep;
    };

    static PlacedCollider Place(Collider& collider);
    static QueryFlags FlagsOf(const Collider& collider);
    /// Calls `visit` with each moving collider of `partition` that `filter` lets through.
    template <class Visit>
    void ForEachPassing(const QueryFilter& filter, Visit visit) const;
    std::span<Collider* const> MovingIn(Partition partition) const;
    /// Those that can stop a body or a character. Valid until the next call.
    std::span<const PlacedCollider> MovingSolidsIn(Partition partition);
    void Unlist(Collider& collider);
    bool CanMeet(const Collider& a, const Collider& b) const;

    void Step();
    void StepBody(RigidBody& body);
    /// Only where one side or the other has somebody to tell: a contact that nobody hears of changes nothing.
    void FindTriggerContacts(MovingColliders& moving);
    void TestTrigger(const PlacedCollider& a, const PlacedCollider& b);

    StaticTree staticSolids;
    StaticTree staticTriggers;
    std::map<Partition, MovingColliders> partitions;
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
    /// The static colliders whose objects hear of contacts, as the trees keep them, in the order that they were heard.
    /// A few of a map's hundreds, which every moving collider that nobody hears of is tested against.
    std::vector<const PlacedCollider*> listenedStaticTriggers;
    std::vector<const PlacedCollider*> listenedStaticSolids;
    std::vector<PlacedCollider> placed;
    std::vector<Collider*> overlaps;
};

} // namespace ironhold
