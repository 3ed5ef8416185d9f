#pragma once

#include "engine/render/Texture.h"

#include <array>
#include <optional>

namespace ironhold {

/// How a triangle is filled. It is chosen by vertex, so that panels, icons and text share a draw call.
enum class Fill : std::uint8_t {
    Solid,   // The colour alone.
    Picture, // The colour times the picture at `uv`.
    Glyph,   // The shape where the distance field at `uv` is above one half.
    Disc     // The shape where `uv` is shorter than 1; its field is one half at the rim and 1 at the centre.
};

struct DrawVertex {
    /// In the world, or in screen pixels from the bottom left with z = 0.
    Vec3 position;
    Vec2 uv;
    Color32 color;
    Fill fill = Fill::Solid;

    // For glyphs and discs. The three lengths are in the field's own units, of which the outside has one half.

    Color32 outlineColor{0, 0, 0, 255};
    /// Moves the edge outward.
    float dilate = 0;
    /// A band of `outlineColor` outside the edge. The alpha of `color` fades it too.
    float outlineWidth = 0;
    /// Blurs the edge, beyond the one pixel that it always is.
    float softness = 0;

    bool operator==(const DrawVertex&) const = default;
};

/// Unlit, two-sided triangles, blended in the order in which they are added. A new batch, and so a new draw call,
/// starts only when the picture, the distance field or the clip rectangle is replaced by another.
class DrawList {
public:
    struct Batch {
        std::shared_ptr<const Texture> picture;
        std::shared_ptr<const Texture> glyphs;
        std::optional<Rect> clip;
        /// The fills that its triangles use, a bit for each, so that the device can shade with only those.
        std::uint8_t fills = 0;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;

        bool operator==(const Batch&) const = default;
    };

    // These hold for what is added next. A null texture changes nothing.

    void SetPicture(const std::shared_ptr<const Texture>& texture);
    void SetGlyphs(const std::shared_ptr<const Texture>& texture);
    /// In screen pixels.
    void SetClip(const std::optional<Rect>& clip);

    /// `triangles` count from the first of `corners`.
    void Add(std::span<const DrawVertex> corners, std::span<const std::uint32_t> triangles);
    /// A convex polygon, its corners in order round it.
    void AddPolygon(std::span<const DrawVertex> corners);
    void AddQuad(const std::array<DrawVertex, 4>& corners) { AddPolygon(corners); }
    /// Pairs of corners, one from each side of a ribbon.
    void AddStrip(std::span<const DrawVertex> corners);
    /// A parallelogram reaching `right` and `up` from `style.position` each way, with the rest of `style` throughout.
    void AddSprite(const DrawVertex& style, Vec3 right, Vec3 up, const Rect& uv);
    /// Everything in `other`, with its textures and clips.
    void Append(const DrawList& other);

    /// Keeps its memory.
    void Clear();
    bool IsEmpty() const { return indices.empty(); }

    std::span<const DrawVertex> Vertices() const { return vertices; }
    std::span<const std::uint32_t> Indices() const { return indices; }
    /// Some may be empty.
    std::span<const Batch> Batches() const { return batches; }

    /// The same triangles with the same textures; not whether the textures still hold what they did.
    bool operator==(const DrawList&) const = default;

private:
    Batch& Current();
    /// The current batch if it is still empty, or else a new one like it.
    Batch& Fresh();
    void SetTexture(std::shared_ptr<const Texture> Batch::*slot, const std::shared_ptr<const Texture>& texture);
    /// Into the current batch, which takes note of their fills.
    std::uint32_t AddVertices(std::span<const DrawVertex> corners);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);

    std::vector<DrawVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
};

} // namespace ironhold
