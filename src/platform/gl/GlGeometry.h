#pragma once

#include "engine/render/RenderView.h"
#include "platform/gl/GlHandle.h"

#include <unordered_map>

namespace ironhold {

/// Vertices and indices on the device.
struct GlGeometry {
    GlVertexArray layout = GlVertexArray::Create();
    GlBuffer vertices = GlBuffer::Create();
    GlBuffer indices = GlBuffer::Create();
    GLsizei indexCount = 0;

    /// These replace what it holds, and leave it bound.
    void Fill(std::span<const Vertex> newVertices, std::span<const std::uint32_t> newIndices);
    void Fill(const DrawList& list);
};

/// Keeps each set of meshes that is drawn together as one geometry, in which every part has matrices of its own.
class GlMeshes {
public:
    const GlGeometry& Get(std::span<const MeshDraw::Part> parts);
    /// Once a frame. Frees what has gone, and sets that have not been drawn for a while.
    void Sweep();
    /// Frees the sets that were not drawn in the last frame.
    void ReleaseUnused();
    /// Makes room ahead for the sets that a view groups anew, behind a loading screen.
    void Prepare();

private:
    struct Merged {
        std::vector<std::pair<std::weak_ptr<const Mesh>, std::uint32_t>> parts;
        GlGeometry geometry;
        std::int64_t lastFrame = 0;

        bool Matches(std::span<const MeshDraw::Part> others) const;
    };

    using Sets = std::unordered_map<std::uint64_t, Merged>;

    /// The set under `key`, new or from `spares`.
    Merged& Add(std::uint64_t key);
    /// Keeps the set's node, with its storage and its buffers, for the next set that a view groups anew.
    void Retire(Sets::iterator set);

    Sets sets;
    std::vector<Sets::node_type> spares;
    std::int64_t frame = 0;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

} // namespace ironhold
