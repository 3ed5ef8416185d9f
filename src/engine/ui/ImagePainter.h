#pragma once

#include "engine/render/DrawList.h"
#include "engine/ui/Image.h"
#include "engine/ui/Polygon.h"

namespace ironhold {

/// Turns an image into triangles. Edges are smoothed by a fringe one pixel wide, and face, border and shadow lie side
/// by side, so that a faded shape shows no seams.
class ImagePainter {
public:
    ImagePainter(DrawList& list, const Image& image, Vec2 size, float pixelsPerUnit)
        : list(list), image(image), style(image.style), size(size), pixel(1 / pixelsPerUnit) {}

    void PaintShape();
    void PaintSprite();

private:
    Polygon Outline() const;
    /// Calls `paint` with the parts of `whole` that the image's fill amount leaves.
    template <class Painter>
    void ForFilledParts(const Polygon& whole, const Rect& extent, Painter paint) const;

    void PaintFace(const Polygon& face);
    void PaintInk(const Polygon& outline, const Polygon& face);
    void PaintHalftone();
    void PaintRays();
    void PaintSliced(const Rect& uv);

    /// A polygon all of which can be seen from its middle.
    void Solid(const Polygon& polygon, Color color);
    void SmoothSolid(const Polygon& polygon, Color color);
    /// Between two polygons with as many corners.
    void Band(const Polygon& inner, Color innerColor, const Polygon& outer, Color outerColor);

    DrawList& list;
    const Image& image;
    const ShapeStyle& style;
    Vec2 size;
    float pixel;
};

} // namespace ironhold
