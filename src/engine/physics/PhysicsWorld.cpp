/*
 * Keeps static colliders in two trees and moving ones in a list per partition, answers queries
 * from both, and runs the simulation step. A step moves the bodies, then searches the partitions
 * for trigger contacts, and dispatches the hooks last. Add records the partition in the collider,
 * and the later calls rely on that record to find its list again. Queries and the trigger search
 * share scratch vectors such as `candidates`, so a result has to be used up before the next
 * question is asked.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/base/Time.h"

#include <algorithm>

namespace ironhold {
namespace {

/// How much farther than its speed takes it a body looks for neighbours.
constexpr float bodyMargin = 0.1f;

bool Passes(LayerMask layers, bool isTrigger, const QueryFilter& filter) {
    return (!isTrigger || filter.triggers == Triggers::Hit) && (filter.layers & layers) != 0;
}

bool Passes(const Collider& collider, const QueryFilter& filter) {
    // The trigger first: it spares a look at the object, which a query that skips triggers makes for most colliders.
    return (!collider.isTrigger || filter.triggers == Triggers::Hit) &&
           (filter.layers & MaskOf(collider.GetObject().Layer())) != 0;
}

// Climbs from `object` through its parents until it meets `ancestor` or runs out. An object counts
// as within itself.
bool IsWithin(const Object& object, const Object& ancestor) {
    return &object == &ancestor || (object.Parent() && IsWithin(*object.Parent(), ancestor));
}

bool IsListened(const Collider& collider) {
    const Object& object = collider.GetObject();
    return collider.ReportsContacts() &&
           (object.MayRun(Hook::ContactEnter) || object.MayRun(Hook::ContactStay) || object.MayRun(Hook::ContactExit));
}

void Unhear(std::vector<const PlacedCollider*>& heard, const Collider& collider) {
    std::erase_if(heard, [&](const PlacedCollider* placed) { return placed->collider == &collider; });
}

Collider* FirstSolidCollider(const Object& object) {
    Collider* first = nullptr;
    object.ForEach<Collider>([&](Collider& collider) {
        // The loop goes on after a match, so the test of `first` is what keeps the earliest one.
        if (!first && collider.IsRunning() && !collider.isTrigger)
            first = &collider;
    });
    return first;
}

} // namespace

PhysicsWorld::PhysicsWorld() {
    App::On(Phase::Simulation).Subscribe(this, &PhysicsWorld::Step);
}

void PhysicsWorld::Add(Collider& collider) {
    if (collider.isStatic) {
        // The listened lists keep the address of the tree's own entry, so they must let go of it
        // before the tree does.
        const PlacedCollider& placed = (collider.isTrigger ? staticTriggers : staticSolids).Add(Place(collider));
        if (IsListened(collider))
            (collider.isTrigger ? listenedStaticTriggers : listenedStaticSolids).push_back(&placed);
        return;
    }
    // The role keeps a body's collider out of MovingSolidsIn, so bodies do not stop one another or
    // a character.
    if (collider.GetObject().Get<RigidBody>())
        collider.role = Collider::Role::Body;
    // Remembered here because the object may have changed partition by the time the collider has
    // to be taken off its old list.
    collider.partition = collider.GetObject().GetPartition();
    MovingColliders& moving = partitions[collider.partition];
    // The same index in `colliders` and `flags` must mean the same collider, so the two grow and
    // shrink together. `sweep` has an order of its own.
    moving.colliders.push_back(&collider);
    moving.flags.push_back(FlagsOf(collider));
    // Placed by the next search, which also puts it in order.
    moving.sweep.push_back({.collider = &collider, .isListened = IsListened(collider)});
}

void PhysicsWorld::Remove(Collider& collider) {
    // Both go before the trees drop the entry that these pointers refer to.
    Unhear(listenedStaticTriggers, collider);
    Unhear(listenedStaticSolids, collider);
    // A collider that was in neither tree is a moving one, even if it has been made static since
    // it was added.
    if (!staticSolids.Remove(collider) && !staticTriggers.Remove(collider))
        Unlist(collider);
    // Last, because the exit hooks may call back into this world, and by now the collider is off
    // its lists.
    contacts.EndAll(collider);
}

void PhysicsWorld::Repartition(Collider& collider) {
    // Static colliders are shared by all partitions, so there is nothing to move.
    if (collider.isStatic)
        return;
    // Must come before Add, which overwrites the partition that Unlist looks in.
    Unlist(collider);
    Add(collider);
    contacts.EndAll(collider);
}

// Renews the copied flags of a moving collider. A static one has no copy to renew, since queries
// read its layer and trigger flag directly.
void PhysicsWorld::Relayer(const Collider& collider) {
    // One made static after it was enabled is still listed as moving.
    const auto found = partitions.find(collider.partition);
    if (found == partitions.end())
        return;
    MovingColliders& moving = found->second;
    if (const auto at = std::ranges::find(moving.colliders, &collider); at != moving.colliders.end())
        moving.flags[static_cast<std::size_t>(at - moving.colliders.begin())] = FlagsOf(collider);
}

void PhysicsWorld::Relisten(const Collider& collider) {
    const bool isListened = IsListened(collider);
    const auto relisten = [&](const StaticTree& tree, std::vector<const PlacedCollider*>& heard) {
        const PlacedCollider* placed = tree.Find(collider);
        if (!placed)
            return false;
        // Taken out first in either case, so that a repeated call cannot list the collider twice.
        Unhear(heard, collider);
        if (isListened)
            heard.push_back(placed);
        return true;
    };
    if (relisten(staticTriggers, listenedStaticTriggers) || relisten(staticSolids, listenedStaticSolids))
        return;
    const auto found = partitions.find(collider.partition);
    if (found == partitions.end())
        return;
    for (PlacedCollider& entry : found->second.sweep)
        if (entry.collider == &collider)
            entry.isListened = isListened;
}

void PhysicsWorld::Unlist(Collider& collider) {
    // This makes an empty entry if the partition is unknown, which the check at the end takes away
    // again.
    MovingColliders& moving = partitions[collider.partition];
    if (const auto at = std::ranges::find(moving.colliders, &collider); at != moving.colliders.end()) {
        // The flags go first, as erasing from `colliders` would invalidate `at`, from which the
        // index is worked out.
        moving.flags.erase(moving.flags.begin() + (at - moving.colliders.begin()));
        moving.colliders.erase(at);
        std::erase_if(moving.sweep, [&](const PlacedCollider& entry) { return entry.collider == &collider; });
    }
    // PartitionCount thus counts just the partitions that still have a moving collider.
    if (moving.colliders.empty())
        partitions.erase(collider.partition);
}

PhysicsWorld::QueryFlags PhysicsWorld::FlagsOf(const Collider& collider) {
    return {MaskOf(collider.GetObject().Layer()), collider.isTrigger};
}

// Reads the small flags array and touches a collider only once its flags have passed. `visit` must
// not add or remove colliders, as the loop is walking their list.
template <class Visit>
void PhysicsWorld::ForEachPassing(const QueryFilter& filter, Visit visit) const {
    const auto found = partitions.find(filter.partition);
    if (found == partitions.end())
        return;
    const MovingColliders& moving = found->second;
    for (std::size_t i = 0; i < moving.flags.size(); ++i)
        if (Passes(moving.flags[i].layers, moving.flags[i].isTrigger, filter))
            visit(*moving.colliders[i]);
}

// An object never meets itself, its ancestors or its descendants. A hand does not touch the
// character it hangs from, but two hands below the same character can touch each other.
bool PhysicsWorld::CanMeet(const Collider& a, const Collider& b) const {
    const Object& first = a.GetObject();
    const Object& second = b.GetObject();
    return !IsWithin(first, second) && !IsWithin(second, first);
}

// A snapshot that goes stale when the object moves. It leaves `isListened` unset, so whoever
// replaces an entry of a sweep has to carry that over.
PlacedCollider PhysicsWorld::Place(Collider& collider) {
    const Shape shape = collider.WorldShape();
    return {&collider, shape, shape.GetBounds(), collider.role == Collider::Role::Character};
}

std::span<Collider* const> PhysicsWorld::MovingIn(Partition partition) const {
    const auto found = partitions.find(partition);
    return found == partitions.end() ? std::span<Collider* const>{} : found->second.colliders;
}

std::optional<RayHit> PhysicsWorld::Raycast(Vec3 origin, Vec3 direction, float maxDistance, const QueryFilter& filter) {
    std::optional<RayHit> nearest;
    // Each hit shortens the ray for the tests after it: a hit at 8 leaves 8 to search, and one at
    // 5 then replaces it. On equal distances the one tested later wins. `direction` must have
    // length 1 for the distances to be right.
    const auto test = [&](Collider& collider, const Shape& shape) {
        if (const auto hit = Intersect(shape, origin, direction, maxDistance)) {
            maxDistance = hit->distance;
            nearest = {&collider, &collider.GetObject(), origin + direction * maxDistance, hit->normal, maxDistance};
        }
    };
    candidates.clear();
    staticSolids.Collect(origin, direction, maxDistance, candidates);
    if (filter.triggers == Triggers::Hit)
        staticTriggers.Collect(origin, direction, maxDistance, candidates);
    for (const PlacedCollider* candidate : candidates)
        if (Passes(*candidate->collider, filter))
            test(*candidate->collider, candidate->shape);
    ForEachPassing(filter, [&](Collider& collider) { test(collider, collider.WorldShape()); });
    return nearest;
}

std::span<Collider* const> PhysicsWorld::OverlapSphere(Vec3 center, float radius, const QueryFilter& filter) {
    const Shape sphere = Shape::Sphere(center, radius);
    candidates.clear();
    staticSolids.Collect(sphere.GetBounds(), candidates);
    if (filter.triggers == Triggers::Hit)
        staticTriggers.Collect(sphere.GetBounds(), candidates);
    overlaps.clear();
    // The trees match by bounds alone, so the exact test is still needed.
    for (const PlacedCollider* candidate : candidates)
        if (Passes(*candidate->collider, filter) && Penetrate(sphere, candidate->shape))
            overlaps.push_back(candidate->collider);
    ForEachPassing(filter, [&](Collider& collider) {
        if (Penetrate(sphere, collider.WorldShape()))
            overlaps.push_back(&collider);
    });
    // Sorted by the distance to the object's position, not to the collider's surface. The id
    // settles ties, which keeps the order independent of addresses.
    std::ranges::sort(overlaps, {}, [center](const Collider* collider) {
        return std::pair{glm::distance(collider->GetObject().Position(), center), collider->InstanceId()};
    });
    return overlaps;
}

// Copies static and moving solids into one list, because the trees give pointers and the moving
// ones come by value. Moving solids are looked for in the partition that the mover was added to.
std::span<const PlacedCollider> PhysicsWorld::SolidsNear(const Collider& mover, const Bounds& bounds) {
    placed.clear();
    for (const PlacedCollider* solid : StaticSolidsIn(bounds))
        if (CanMeet(mover, *solid->collider))
            placed.push_back(*solid);
    for (const PlacedCollider& solid : MovingSolidsIn(mover.partition))
        if (Overlap(solid.bounds, bounds) && CanMeet(mover, *solid.collider))
            placed.push_back(solid);
    return placed;
}

std::span<const PlacedCollider> PhysicsWorld::MovingSolidsIn(Partition partition) {
    const auto isSolid = [](const Collider& collider) {
        return !collider.isTrigger && collider.role != Collider::Role::Body;
    };
    // Outside the step objects may move between two calls, so the shapes are placed afresh each
    // time.
    if (!isStepping) {
        movingSolids.clear();
        for (Collider* other : MovingIn(partition))
            if (isSolid(*other))
                movingSolids.push_back(Place(*other));
        return movingSolids;
    }

    // While the bodies step, nothing moves but them, and the solids of a partition are placed once for all of them.
    const auto known = std::ranges::find(stepSolidRanges, partition, &PlacedRange::partition);
    // A new range starts where the last one ended: three solids of the first partition take 0 to
    // 3, two of the next take 3 to 5. A partition without solids gets an empty range, and is not
    // searched again in this step.
    PlacedRange range = known != stepSolidRanges.end() ? *known : PlacedRange{partition, stepSolids.size(), 0};
    if (known == stepSolidRanges.end()) {
        for (Collider* other : MovingIn(partition))
            if (isSolid(*other))
                stepSolids.push_back(Place(*other));
        range.end = stepSolids.size();
        stepSolidRanges.push_back(range);
    }
    // Made after the vector has grown, since growing may move its contents. A call for another
    // partition can do the same to a span returned earlier.
    const std::span<PlacedCollider> solids{stepSolids.begin() + static_cast<std::ptrdiff_t>(range.begin),
                                           stepSolids.begin() + static_cast<std::ptrdiff_t>(range.end)};
    // A collider below the root may ride on a body.
    for (PlacedCollider& solid : solids)
        if (solid.collider->GetObject().Parent())
            solid = Place(*solid.collider);
    return solids;
}

std::span<const PlacedCollider* const> PhysicsWorld::StaticSolidsIn(const Bounds& bounds) {
    candidates.clear();
    staticSolids.Collect(bounds, candidates);
    return candidates;
}

void PhysicsWorld::Step() {
    // No hook runs before the dispatch, so nothing here changes the lists.
    isStepping = true;
    for (RigidBody* body : bodies)
        StepBody(*body);
    isStepping = false;
    stepSolids.clear();
    stepSolidRanges.clear();
    // After all bodies have moved, so that triggers are tested where things stand at the end of
    // the step.
    for (auto& [partition, moving] : partitions)
        FindTriggerContacts(moving);
    // Last, because hooks may add or remove bodies and colliders, which would upset the loops
    // above.
    contacts.Dispatch();
}

void PhysicsWorld::StepBody(RigidBody& body) {
    if (body.kinematic)
        return;
    if (body.IsSleeping()) {
        // An exact comparison is enough, since a body that nobody moved still has the very same
        // position. Any other position wakes it.
        if (body.GetObject().Position() == body.lastPosition)
            return;
        body.stepsAtRest = 0;
    }
    // Without a solid collider the body has no shape to move, so it stays where it is, even with
    // gravity on.
    Collider* collider = FirstSolidCollider(body.GetObject());
    if (!collider)
        return;
    const PlacedCollider own = Place(*collider);
    const Vec3 travel = body.velocity * Time::physicsStep;
    // Stretched just on the side it travels to. A body from x = 0 to 1 that travels 2 along x
    // looks from -0.1 to 3.1.
    const Bounds swept{own.bounds.min + glm::min(travel, 0.0f) - bodyMargin,
                       own.bounds.max + glm::max(travel, 0.0f) + bodyMargin};
    solver.Step(body, own, SolidsNear(*collider, swept), contacts);
}

void PhysicsWorld::FindTriggerContacts(MovingColliders& moving) {
    std::vector<PlacedCollider>& sweep = moving.sweep;
    for (PlacedCollider& entry : sweep) {
        // Place returns a fresh entry, so the flag is saved and put back.
        const bool isListened = entry.isListened;
        entry = Place(*entry.collider);
        entry.isListened = isListened;
    }
    // In order along x, each need only look at the few that start before it ends. The order of the last step is
    // nearly right, and an insertion moves only those that passed one another since.
    for (auto next = sweep.begin(); next != sweep.end(); ++next) {
        if (next == sweep.begin() || (next - 1)->bounds.min.x <= next->bounds.min.x)
            continue;
        // Taken out while larger ones move up by one: with starts at 0, 2, 3 and now 1, the 3 and
        // the 2 shift and 1 lands after 0.
        PlacedCollider entry = *next;
        auto hole = next;
        for (; hole != sweep.begin() && (hole - 1)->bounds.min.x > entry.bounds.min.x; --hole)
            *hole = *(hole - 1);
        *hole = entry;
    }

    for (auto own = sweep.begin(); own != sweep.end(); ++own) {
        const bool isTrigger = own->collider->isTrigger;
        // Looking only at later entries visits a pair once. If this one spans 0 to 2 and the next
        // start at 1, 1.5 and 2.5, the loop stops at the third, as whatever follows starts no
        // earlier.
        for (auto other = own + 1; other != sweep.end() && other->bounds.min.x <= own->bounds.max.x; ++other)
            if ((own->isListened || other->isListened) && Overlap(own->bounds, other->bounds) &&
                (isTrigger || other->collider->isTrigger))
                TestTrigger(*own, *other);

        if (own->isListened) {
            candidates.clear();
            staticTriggers.Collect(own->bounds, candidates);
            // Two solids make no trigger contact, so only a trigger has to look at static solids.
            if (isTrigger)
                staticSolids.Collect(own->bounds, candidates);
            for (const PlacedCollider* other : candidates)
                TestTrigger(*own, *other);
            // The trees have already given the listened static ones too, and going on would report
            // those pairs twice.
            continue;
        }
        // Nobody hears of this collider, so a static one matters only if it is listened to itself.
        const auto testListened = [&](std::span<const PlacedCollider* const> listened) {
            for (const PlacedCollider* other : listened)
                if (Overlap(own->bounds, other->bounds))
                    TestTrigger(*own, *other);
        };
        testListened(listenedStaticTriggers);
        if (isTrigger)
            testListened(listenedStaticSolids);
    }
}

void PhysicsWorld::TestTrigger(const PlacedCollider& a, const PlacedCollider& b) {
    if (!CanMeet(*a.collider, *b.collider))
        return;
    // Reported without a body, which is what marks the contact as a trigger's.
    if (const auto overlap = Penetrate(a.shape, b.shape))
        contacts.Report(*a.collider, *b.collider, overlap->point);
}

} // namespace ironhold
