/*
 * Gathers triangles into shared vertex and index arrays, cut into batches that each cover a
 * consecutive run of indices. Setters change the state of the last batch or open a new one; the
 * adding functions then extend that batch. Indices count from the start of the whole vertex array,
 * so every addition shifts its own by the number of vertices already there.
 */
#include "engine/render/DrawList.h"

namespace ironhold {

void DrawList::SetPicture(const std::shared_ptr<const Texture>& texture) {
    SetTexture(&Batch::picture, texture);
}

void DrawList::SetGlyphs(const std::shared_ptr<const Texture>& texture) {
    SetTexture(&Batch::glyphs, texture);
}

void DrawList::SetClip(const std::optional<Rect>& clip) {
    if (Current().clip != clip)
        Fresh().clip = clip;
}

void DrawList::Add(std::span<const DrawVertex> corners, std::span<const std::uint32_t> triangles) {
    const std::uint32_t first = AddVertices(corners);
    Current().indexCount += static_cast<std::uint32_t>(triangles.size());
    for (const std::uint32_t index : triangles)
        indices.push_back(first + index);
}

void DrawList::AddPolygon(std::span<const DrawVertex> corners) {
    const std::uint32_t first = AddVertices(corners);
    // A fan from the first corner: four corners give 0, 1, 2 and 0, 2, 3. Fewer than three give no
    // triangle.
    for (std::uint32_t i = 2; i < corners.size(); ++i)
        AddTriangle(first, first + i - 1, first + i);
}

void DrawList::AddStrip(std::span<const DrawVertex> corners) {
    const std::uint32_t first = AddVertices(corners);
    // Four corners give 0, 1, 2 and 1, 2, 3. The winding alternates, which is harmless for
    // two-sided triangles.
    for (std::uint32_t i = 2; i < corners.size(); ++i)
        AddTriangle(first + i - 2, first + i - 1, first + i);
}

void DrawList::AddSprite(const DrawVertex& style, Vec3 right, Vec3 up, const Rect& uv) {
    const auto corner = [&](Vec3 offset, Vec2 cornerUv) {
        DrawVertex vertex = style;
        vertex.position += offset;
        vertex.uv = cornerUv;
        return vertex;
    };
    AddQuad({corner(-right - up, uv.min), corner(right - up, {uv.max.x, uv.min.y}), corner(right + up, uv.max),
             corner(up - right, {uv.min.x, uv.max.y})});
}

void DrawList::Append(const DrawList& other) {
    // Read before the insertion, since this is the shift for all of the other list's indices.
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (const Batch& batch : other.batches) {
        if (batch.indexCount == 0)
            continue;
        // The setters come before the counts because they may open a new batch. A missing clip
        // replaces the current one, whereas a null texture leaves the current one in place.
        SetClip(batch.clip);
        SetPicture(batch.picture);
        SetGlyphs(batch.glyphs);
        Current().fills |= batch.fills;
        Current().indexCount += batch.indexCount;
        for (const std::uint32_t index : other.Indices().subspan(batch.firstIndex, batch.indexCount))
            indices.push_back(first + index);
    }
}

void DrawList::Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
}

DrawList::Batch& DrawList::Current() {
    // The first batch is made on demand. The reference lasts only until another batch is added, so
    // callers ask again instead of keeping it.
    return batches.empty() ? batches.emplace_back() : batches.back();
}

DrawList::Batch& DrawList::Fresh() {
    if (Current().indexCount > 0) {
        // A copy, so that the settings not being changed carry over, while the fills and the index
        // range start anew.
        Batch next = batches.back();
        next.fills = 0;
        next.firstIndex = static_cast<std::uint32_t>(indices.size());
        next.indexCount = 0;
        batches.push_back(std::move(next));
    }
    return batches.back();
}

void DrawList::SetTexture(std::shared_ptr<const Texture> Batch::*slot, const std::shared_ptr<const Texture>& texture) {
    // Nothing in a batch can be using a slot that is still empty, so filling one splits nothing.
    if (texture && Current().*slot != texture)
        (Current().*slot ? Fresh() : Current()).*slot = texture;
}

std::uint32_t DrawList::AddVertices(std::span<const DrawVertex> corners) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    Batch& batch = Current();
    // Glyph, with value 2, sets bit 4, for instance.
    for (const DrawVertex& corner : corners)
        batch.fills |= static_cast<std::uint8_t>(1u << static_cast<unsigned>(corner.fill));
    return first;
}

void DrawList::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    Current().indexCount += 3;
    for (const std::uint32_t index : {a, b, c})
        indices.push_back(index);
}

} // namespace ironhold
