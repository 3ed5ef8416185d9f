/*
 * Advances one body by one physics step. Gravity and damping change its velocity first; then a ray
 * along its path stops it if its middle would reach a surface, and otherwise Bullet moves it among
 * fixed copies of its neighbours. Both ways work on a copy of the shape, from which the object is
 * placed at the end. The Bullet world is shared by all steps of a solver, so it is filled and
 * emptied again within each use.
 */
#include "engine/physics/BodySolver.h"

#include "engine/base/Time.h"
#include "engine/physics/BulletTypes.h"
#include "engine/physics/ContactList.h"

#include <btBulletDynamicsCommon.h>

#include <variant>

namespace ironhold {
namespace {

// The moving body and the ground take two of these, which leaves 30 for neighbours.
constexpr std::size_t maxProxies = 32;
/// A resting body stays this deep in what it lies on. Pushed right out, it would lose its contacts and rock for ever.
constexpr float restingDepth = 0.008f;
constexpr int contactSearches = 4;
constexpr float restSpeed = 0.12f;
constexpr float restAngularSpeed = 0.8f;
/// A slower impact does not bounce.
constexpr float minBounceSpeed = 1;
/// Added to the angular damping while a body touches something, so that round things stop rolling.
constexpr float rollingDamping = 8;
/// Shapes this close count as touching.
constexpr float touchDistance = 0.01f;
constexpr Vec3 groundExtents{4, 1, 4};

/// The patch of ground under `position`.
Shape GroundUnder(Vec3 position) {
    // Extents are half sizes, so this box is 8 by 2 by 8 and its top face lies at y = 0.
    return {.center = Flat(position) - Axis::up * groundExtents.y, .extents = groundExtents, .isBox = true};
}

/// A shape's stand-in in the dynamics world.
class Proxy {
public:
    Proxy(const Shape& shape, float mass) : body(mass, nullptr, &MakeVolume(shape)) {
        // To Bullet a mass of 0 means a body that never moves, and its inertia stays zero.
        btVector3 inertia{0, 0, 0};
        if (mass > 0)
            body.getCollisionShape()->calculateLocalInertia(mass, inertia);
        body.setMassProps(mass, inertia);
        body.setCenterOfMassTransform(PlacementOf(shape));
        // The two sides' values are multiplied.
        body.setFriction(1);
        body.setRestitution(1);
    }

private:
    // Bullet measures a capsule between the centres of its round ends, not from tip to tip: radius
    // 0.5 with extents.y 0.5 gives it a height of 1, and 2 overall. Without a straight part it is
    // a sphere.
    btCollisionShape& MakeVolume(const Shape& shape) {
        if (shape.isBox)
            return volume.emplace<btBoxShape>(ToBullet(shape.extents));
        if (shape.extents.y > 0)
            return volume.emplace<btCapsuleShape>(shape.radius, 2 * shape.extents.y);
        return volume.emplace<btSphereShape>(shape.radius);
    }

    std::variant<std::monostate, btBoxShape, btCapsuleShape, btSphereShape> volume;

public:
    // Must be declared after `volume`: its initializer calls MakeVolume, which fills the variant,
    // and the body then keeps a pointer into it. For the same reason a proxy has to stay where it
    // was built.
    btRigidBody body;
};

// Only the moving body can meet others, so there are at most 31 pairs at a time.
btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = maxProxies;
    info.m_defaultMaxCollisionAlgorithmPoolSize = maxProxies;
    return info;
}

// Dividing only shrinks the velocity, however large the damping, where subtracting a share could
// reverse it.
Vec3 Damped(Vec3 velocity, float damping) {
    return velocity / (1 + damping * Time::physicsStep);
}

} // namespace

// The world holds pointers to the members above it, so they must be built before it and destroyed
// after it.
struct BodySolver::Dynamics {
    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btSimpleBroadphase broadphase{maxProxies};
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    std::array<std::optional<Proxy>, maxProxies> proxies;
    std::size_t proxyCount = 0;

    // Does not check for room; the caller keeps `proxyCount` below `maxProxies`. The world only
    // borrows the body, which stays in its slot until a later Add replaces it, so Clear must run
    // before slots are used again.
    btRigidBody& Add(const Shape& shape, float mass, Collider* collider) {
        btRigidBody& body = proxies[proxyCount++].emplace(shape, mass).body;
        body.setUserPointer(collider);
        world.addRigidBody(&body);
        return body;
    }

    void Clear() {
        while (proxyCount > 0)
            world.removeRigidBody(&proxies[--proxyCount]->body);
    }
};

BodySolver::BodySolver() : dynamics(std::make_unique<Dynamics>()) {
    // No contact point outlasts a step, so a capsule must find both of its ends at once to lie still.
    dynamics->configuration.setConvexConvexMultipointIterations(contactSearches, 2);
    // Gravity is part of the velocity by the time that the world sees a body.
    dynamics->world.setGravity({0, 0, 0});
    btContactSolverInfo& settings = dynamics->world.getSolverInfo();
    settings.m_restitutionVelocityThreshold = minBounceSpeed;
    // Overlaps are undone without adding speed, however shallow.
    settings.m_splitImpulsePenetrationThreshold = 0;
    settings.m_linearSlop = restingDepth;
}

// Defined here because the unique_ptr needs the complete Dynamics to delete it.
BodySolver::~BodySolver() = default;

void BodySolver::Step(RigidBody& body, const PlacedCollider& own, std::span<const PlacedCollider> neighbours,
                      ContactList& contacts) {
    if (body.useGravity)
        body.velocity += Physics::gravity * Time::physicsStep;
    body.velocity = Damped(body.velocity, body.damping);
    body.angularVelocity = body.freezeRotation ? Vec3{} : Damped(body.angularVelocity, body.angularDamping);

    Shape shape = own.shape;
    // A body that Sweep stops skips Solve, so it does not turn during that step.
    if (!Sweep(body, shape, *own.collider, neighbours, contacts))
        Solve(body, shape, *own.collider, neighbours, contacts);

    Object& object = body.GetObject();
    // The shape's centre may lie away from the object's origin, so that offset turns along. With
    // the origin 1 below the centre, a quarter turn about z puts it 1 to the side. Normalizing
    // keeps rounding errors from building up over many steps.
    const Quat turn = shape.rotation * glm::conjugate(own.shape.rotation);
    object.SetPosition(shape.center + turn * (object.Position() - own.shape.center));
    object.SetRotation(glm::normalize(turn * object.Rotation()));
    body.lastPosition = object.Position();

    const bool resting = glm::length(body.velocity) < restSpeed && glm::length(body.angularVelocity) < restAngularSpeed;
    // Only speed counts, so a thrown body may count as resting at its peak, but one faster step
    // starts the count again.
    body.stepsAtRest = resting ? body.stepsAtRest + 1 : 0;
    if (body.IsSleeping())
        body.velocity = body.angularVelocity = {};
}

/// Stops a body whose middle would pass into something during this step at its surface. False when none would.
bool BodySolver::Sweep(RigidBody& body, Shape& shape, Collider& own, std::span<const PlacedCollider> neighbours,
                       ContactList& contacts) {
    const Vec3 direction = Normalized(body.velocity);
    const float travel = glm::length(body.velocity) * Time::physicsStep;
    // The ray starts at the centre. With the centre 0.5 above the ground, a fall of 0.6 in this
    // step is caught here, while one of 0.2 is left to Solve.
    std::optional<ShapeHit> nearest = Intersect(GroundUnder(shape.center), shape.center, direction, travel);
    Collider* struck = nullptr;
    for (const PlacedCollider& neighbour : neighbours) {
        if (neighbour.isCharacter && !body.continuous)
            continue;
        // A floor's collider wins over the bare ground that it lies in.
        const float limit = !nearest ? travel : nearest->distance + (struck ? 0 : touchDistance);
        // Each hit becomes the next limit, so the nearest one remains. With bare ground at 0.3, a
        // floor collider at 0.305 is still within the limit of 0.31 and takes over.
        if (const auto hit = Intersect(neighbour.shape, shape.center, direction, limit)) {
            nearest = hit;
            struck = neighbour.collider;
        }
    }
    if (!nearest)
        return false;

    const Vec3 point = shape.center + direction * nearest->distance;
    // Backs off from the surface, but never behind the starting point: with an inner radius of
    // 0.5, a hit at 0.8 moves the centre by 0.3, and a hit at 0.3 leaves it in place.
    shape.center = point - direction * std::min(shape.InnerRadius(), nearest->distance);
    // Splits the velocity at the surface; friction acts on the part along it, in proportion to the
    // impact. With velocity (3, -4, 0) on level ground, friction 0.5 and bounciness 0.25, the
    // braking is 2, half of it is taken off, and the result is (2, 1, 0).
    const Vec3 inward = nearest->normal * glm::dot(body.velocity, nearest->normal);
    const Vec3 along = body.velocity - inward;
    const Vec3 braking = ClampLength(along, body.friction * glm::length(inward));
    body.velocity = along - braking * 0.5f - inward * body.bounciness;
    if (struck)
        contacts.Report(own, *struck, point, &body);
    return true;
}

void BodySolver::Solve(RigidBody& body, Shape& shape, Collider& own, std::span<const PlacedCollider> neighbours,
                       ContactList& contacts) {
    // Everything else is immovable, so the choice of mass does not affect the outcome.
    btRigidBody& moving = dynamics->Add(shape, 1, &own);
    moving.setLinearVelocity(ToBullet(body.velocity));
    moving.setAngularVelocity(ToBullet(body.angularVelocity));
    // A factor of 0 keeps contacts from turning the body.
    moving.setAngularFactor(body.freezeRotation ? 0.0f : 1.0f);
    moving.setFriction(body.friction);
    moving.setRestitution(body.bounciness);
    dynamics->Add(GroundUnder(shape.center), 0, nullptr);
    for (const PlacedCollider& neighbour : neighbours)
        if (!neighbour.isCharacter && dynamics->proxyCount < maxProxies)
            dynamics->Add(neighbour.shape, 0, neighbour.collider);

    // With 0 substeps Bullet makes exactly one step of the given length and carries no leftover
    // time over to the next body.
    dynamics->world.stepSimulation(Time::physicsStep, 0);

    shape.center = FromBullet(moving.getWorldTransform().getOrigin());
    shape.rotation = FromBullet(moving.getWorldTransform().getRotation());
    body.velocity = FromBullet(moving.getLinearVelocity());
    body.angularVelocity = FromBullet(moving.getAngularVelocity());

    bool touching = false;
    for (int i = 0; i < dynamics->dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dynamics->dispatcher.getManifoldByIndexInternal(i);
        // Bullet also lists points of shapes that are near but still apart, so the distance
        // decides.
        if (manifold.getNumContacts() == 0 || manifold.getContactPoint(0).getDistance() > touchDistance)
            continue;
        touching = true;
        // The moving body can be on either side of a manifold. The ground has a null user pointer,
        // so it counts as touched but is not reported.
        const btCollisionObject* other = manifold.getBody0() == &moving ? manifold.getBody1() : manifold.getBody0();
        if (auto* struck = static_cast<Collider*>(other->getUserPointer()))
            contacts.Report(own, *struck, FromBullet(manifold.getContactPoint(0).getPositionWorldOnB()), &body);
    }
    // Acts after the move, so it affects the rest test and the next step, not this step's turn.
    if (touching)
        body.angularVelocity = Damped(body.angularVelocity, rollingDamping);
    // Has to follow the loop above, since removing the bodies also discards their manifolds.
    dynamics->Clear();
}

} // namespace ironhold
