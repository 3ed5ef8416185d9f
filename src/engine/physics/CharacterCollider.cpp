#include "engine/physics/CharacterCollider.h"

#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

namespace ironhold {
namespace {

/// A move is made in strides of this share of the radius, too short to reach the middle of the thinnest wall.
constexpr float strideShare = 0.4f;
constexpr float maxMoveDistance = 200;
constexpr int pushRounds = 4;
/// An overlap that is left alone.
constexpr float tolerance = 0.005f;

/// Pushes `column` sideways out of each neighbour that is, or is not, a character. Returns the deepest overlap met.
float PushOut(Shape& column, std::span<const PlacedCollider> neighbours, bool characters, float maxPush) {
    float deepest = 0;
    for (const PlacedCollider& neighbour : neighbours) {
        if (neighbour.isCharacter != characters)
            continue;
        if (const auto overlap = Penetrate(column, neighbour.shape)) {
            column.center += Normalized(Flat(overlap->normal)) * std::min(overlap->depth, maxPush);
            deepest = std::max(deepest, overlap->depth);
        }
    }
    return deepest;
}

float DepthInWalls(Shape column, std::span<const PlacedCollider> neighbours) {
    return PushOut(column, neighbours, false, 0);
}

void Stride(Shape& column, Vec3 stride, std::span<const PlacedCollider> neighbours) {
    const Shape before = column;
    column.center += stride;
    // Walls come last, so that no crowd can press anyone into one.
    PushOut(column, neighbours, true, column.radius * strideShare);
    for (int round = 0; round < pushRounds; ++round)
        if (PushOut(column, neighbours, false, infinity) < tolerance)
            return;
    // In a gap that narrows, each wall only pushes it into the other.
    if (DepthInWalls(column, neighbours) > std::max(DepthInWalls(before, neighbours), tolerance))
        column = before;
}

} // namespace

void CharacterCollider::Move(Vec3 displacement) {
    Object& object = GetObject();
    const Vec3 start = Flat(object.Position());
    displacement = Flat(displacement);
    const float distance = glm::length(displacement);
    if (!std::isfinite(distance))
        return;
    if (!IsRunning()) {
        object.SetPosition(start + displacement);
        return;
    }

    const Vec3 reach = Flat(Vec3{distance + 2 * radius});
    const Bounds around{start - reach + Axis::up * stepHeight, start + reach + Axis::up * height};
    const auto neighbours = PhysicsWorld::Get().SolidsNear(*this, around);

    Shape column = Shape::Column(start, stepHeight, height, radius);
    displacement = ClampLength(displacement, maxMoveDistance);
    const int strides = 1 + static_cast<int>(glm::length(displacement) / (radius * strideShare));
    for (int i = 0; i < strides; ++i)
        Stride(column, displacement / static_cast<float>(strides), neighbours);
    object.SetPosition(Flat(column.center));
}

Shape CharacterCollider::WorldShape() const {
    const Vec3 extents{0, std::max(height / 2 - radius, 0.0f), 0};
    return {.center = GetObject().Position() + center, .extents = extents, .radius = radius};
}

} // namespace ironhold
