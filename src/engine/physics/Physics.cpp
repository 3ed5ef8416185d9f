/*
 * Passes the game's questions on to the current PhysicsWorld, after tidying the arguments, and
 * hands overlaps over in storage that the caller owns.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

namespace ironhold::Physics {

std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, const QueryFilter& filter) {
    direction = Normalized(direction);
    if (direction == Vec3{})
        return std::nullopt;
    return PhysicsWorld::Get().Raycast(origin, direction, maxDistance, filter);
}

std::optional<RayHit> Linecast(Vec3 from, Vec3 to, const QueryFilter& filter) {
    // From x = 2 to x = 7 this is a ray along x that is cut off at 5.
    return Raycast(from, to - from, glm::distance(from, to), filter);
}

std::vector<Collider*> OverlapSphere(Vec3 center, float radius, const QueryFilter& filter) {
    const auto found = PhysicsWorld::Get().OverlapSphere(center, radius, filter);
    // Copied, since the world's span lasts only until its next query.
    return {found.begin(), found.end()};
}

std::span<Collider*> OverlapSphere(Vec3 center, float radius, const QueryFilter& filter, std::span<Collider*> buffer) {
    const auto found = PhysicsWorld::Get().OverlapSphere(center, radius, filter);
    // Five found and room for three gives the first three; room for eight gives five.
    buffer = buffer.first(std::min(buffer.size(), found.size()));
    std::copy_n(found.begin(), buffer.size(), buffer.begin());
    return buffer;
}

} // namespace ironhold::Physics
