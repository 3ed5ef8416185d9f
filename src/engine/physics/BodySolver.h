#pragma once

#include "engine/physics/RigidBody.h"
#include "engine/physics/StaticTree.h"

#include <memory>

namespace ironhold {

class ContactList;

/// Steps one rigid body at a time, in a dynamics world that holds only that body and what is near it. Bodies never
/// meet, so nothing is lost by it, and partitions, sleeping bodies and the rest of the map cost nothing.
class BodySolver {
public:
    BodySolver();
    ~BodySolver();

    /// Moves `body`, whose shape is `own`, among `neighbours` and reports what it strikes.
    void Step(RigidBody& body, const PlacedCollider& own, std::span<const PlacedCollider> neighbours,
              ContactList& contacts);

private:
    struct Dynamics;

    static bool Sweep(RigidBody& body, Shape& shape, Collider& own, std::span<const PlacedCollider> neighbours,
                      ContactList& contacts);
    void Solve(RigidBody& body, Shape& shape, Collider& own, std::span<const PlacedCollider> neighbours,
               ContactList& contacts);

    std::unique_ptr<Dynamics> dynamics;
};

} // namespace ironhold
