/*
 * Searches a list of colliders in one pass for the nearest, and gives null if the list is empty or
 * no entry qualifies.
 */
#include "core/util/Extensions.h"

#include "engine/physics/Collider.h"

namespace ironhold {

Collider* Extensions::GetClosest(std::span<Collider* const> colliders, Vec3 position, const Object* ignore,
                                 const Object* ignore2, const Object* ignore3) {
    Collider* closest = nullptr;
    float closestDistance = infinity;
    for (Collider* collider : colliders) {
        if (!collider || collider->IsGone())
            continue;
        const Object* object = &collider->GetObject();
        const float distance = glm::distance(position, object->Position());
        // The comparison is strict, so the first of equally near colliders wins: distances of 5, 3
        // and 3 give the second.
        if (distance < closestDistance && object != ignore && object != ignore2 && object != ignore3) {
            closest = collider;
            closestDistance = distance;
        }
    }
    return closest;
}

} // namespace ironhold
