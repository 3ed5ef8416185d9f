#pragma once

#include "engine/base/Color.h"

#include <cstdint>
#include <vector>

namespace ironhold {

/// Models are coloured by vertex and have no textures.
struct Vertex {
    Vec3 position;
    Vec3 normal;
    /// The direction in which an outline grows: the same for all of a shape's vertices that share a position.
    Vec3 smoothNormal;
    /// Alpha is how much the light affects it: 0 for what glows.
    Color32 color;
    /// In a skinned mesh the vertex follows `bone`, and `secondBone` by `secondWeight` / 255.
    std::uint8_t bone = 0;
    std::uint8_t secondBone = 0;
    std::uint8_t secondWeight = 0;
};

/// Triangles whose front is the side that `cross(b - a, c - a)` points to. Once built it is shared as
/// `std::shared_ptr<const Mesh>` and never changes.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    Bounds bounds;

    std::size_t TriangleCount() const { return indices.size() / 3; }
};

} // namespace ironhold
