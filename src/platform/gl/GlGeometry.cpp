#include "platform/gl/GlGeometry.h"

#include <algorithm>
#include <bit>

namespace ironhold {
namespace {

constexpr int maxIdleFrames = 600;
/// Looking through every set is too dear for each frame.
constexpr int sweepFrames = 120;
/// The most sets that are kept ready, made ahead or swept. Views in a fight group and regroup their meshes as
/// characters come and go, and a new set then takes a kept one instead of allocating.
constexpr std::size_t maxSpareSets = 48;
/// The parts that a spare set has room for: a character with its gear, or a batch of scenery.
constexpr std::size_t spareParts = 8;

struct Attribute {
    GLint size;
    GLenum type;
    bool normalized;
    std::size_t offset;
};

// In the order of the shaders' locations.
constexpr Attribute meshLayout[]{{3, GL_FLOAT, false, offsetof(Vertex, position)},
                                 {3, GL_FLOAT, false, offsetof(Vertex, normal)},
                                 {3, GL_FLOAT, false, offsetof(Vertex, smoothNormal)},
                                 {4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, color)},
                                 {3, GL_UNSIGNED_BYTE, false, offsetof(Vertex, bone)}};
constexpr Attribute shapeLayout[]{{3, GL_FLOAT, false, offsetof(DrawVertex, position)},
                                  {2, GL_FLOAT, false, offsetof(DrawVertex, uv)},
                                  {4, GL_UNSIGNED_BYTE, true, offsetof(DrawVertex, color)},
                                  {1, GL_UNSIGNED_BYTE, false, offsetof(DrawVertex, fill)},
                                  {4, GL_UNSIGNED_BYTE, true, offsetof(DrawVertex, outlineColor)},
                                  {3, GL_FLOAT, false, offsetof(DrawVertex, dilate)}};

template <class T>
void Upload(GlGeometry& geometry, std::span<const T> vertices, std::span<const std::uint32_t> indices,
            std::span<const Attribute> layout, GLenum usage) {
    glBindVertexArray(geometry.layout);
    glBindBuffer(GL_ARRAY_BUFFER, geometry.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), usage);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, geometry.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), usage);
    geometry.indexCount = static_cast<GLsizei>(indices.size());
    for (GLuint location = 0; location < layout.size(); ++location) {
        const Attribute& attribute = layout[location];
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, attribute.size, attribute.type, attribute.normalized, sizeof(T),
                              reinterpret_cast<const void*>(attribute.offset));
    }
}

std::uint64_t Hash(std::span<const MeshDraw::Part> parts) {
    std::uint64_t hash = 0;
    for (const MeshDraw::Part& part : parts)
        hash = (std::rotl(hash, 23) ^ (reinterpret_cast<std::uintptr_t>(part.mesh->get()) + part.bones)) *
               0x9E3779B97F4A7C15;
    return hash;
}

} // namespace

void GlGeometry::Fill(std::span<const Vertex> newVertices, std::span<const std::uint32_t> newIndices) {
    Upload(*this, newVertices, newIndices, meshLayout, GL_STATIC_DRAW);
}

void GlGeometry::Fill(const DrawList& list) {
    Upload(*this, list.Vertices(), list.Indices(), shapeLayout, GL_STREAM_DRAW);
}

bool GlMeshes::Merged::Matches(std::span<const MeshDraw::Part> others) const {
    return std::ranges::equal(parts, others, [](const auto& part, const MeshDraw::Part& other) {
        return part.first.lock() == *other.mesh && part.second == other.bones;
    });
}

const GlGeometry& GlMeshes::Get(std::span<const MeshDraw::Part> parts) {
    const std::uint64_t key = Hash(parts);
    const auto found = sets.find(key);
    Merged& merged = found != sets.end() ? found->second : Add(key);
    merged.lastFrame = frame;
    if (merged.Matches(parts))
        return merged.geometry;

    merged.parts.clear();
    vertices.clear();
    indices.clear();
    std::uint32_t firstMatrix = 0;
    for (const MeshDraw::Part& part : parts) {
        const Mesh& mesh = **part.mesh;
        const std::uint32_t matrices = std::max(part.bones, 1u);
        for (const std::uint32_t index : mesh.indices)
            indices.push_back(static_cast<std::uint32_t>(vertices.size()) + index);
        for (Vertex vertex : mesh.vertices) {
            for (std::uint8_t* bone : {&vertex.bone, &vertex.secondBone})
                *bone = static_cast<std::uint8_t>(firstMatrix + std::min<std::uint32_t>(*bone, matrices - 1));
            vertices.push_back(vertex);
        }
        merged.parts.emplace_back(*part.mesh, part.bones);
        firstMatrix += matrices;
    }
    // A model lays its details over what came before. Drawn from the last triangle to the first, what is covered fails
    // the depth test instead of being painted and painted over.
    std::ranges::reverse(indices);
    for (std::size_t i = 0; i < indices.size(); i += 3)
        std::swap(indices[i], indices[i + 2]);
    merged.geometry.Fill(vertices, indices);
    return merged.geometry;
}

GlMeshes::Merged& GlMeshes::Add(std::uint64_t key) {
    if (spares.empty())
        return sets[key];
    Sets::node_type spare = std::move(spares.back());
    spares.pop_back();
    spare.key() = key;
    return sets.insert(std::move(spare)).position->second;
}

void GlMeshes::Retire(Sets::iterator set) {
    Sets::node_type node = sets.extract(set);
    if (spares.size() == maxSpareSets)
        return;
    // Emptied, so that the set which takes it can never match it, and its meshes may go.
    node.mapped().parts.clear();
    spares.push_back(std::move(node));
}

void GlMeshes::ReleaseUnused() {
    std::erase_if(sets, [this](const auto& entry) { return frame - entry.second.lastFrame > 1; });
    // Swept sets keep the buffers of what they held; fresh ones hold nothing yet.
    spares.clear();
    Prepare();
}

void GlMeshes::Prepare() {
    spares.reserve(maxSpareSets);
    Sets made;
    while (spares.size() < maxSpareSets) {
        made.try_emplace(0).first->second.parts.reserve(spareParts);
        spares.push_back(made.extract(made.begin()));
    }
}

void GlMeshes::Sweep() {
    if (++frame % sweepFrames != 0)
        return;
    for (auto set = sets.begin(); set != sets.end();) {
        const Merged& merged = set->second;
        // A set with a part that has gone can never be drawn again.
        const bool hasGone = std::ranges::any_of(merged.parts, [](const auto& part) { return part.first.expired(); });
        if (hasGone || (merged.parts.size() > 1 && frame - merged.lastFrame >= maxIdleFrames))
            Retire(set++);
        else
            ++set;
    }
}

} // namespace ironhold
