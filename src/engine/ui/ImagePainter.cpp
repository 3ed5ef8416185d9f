/*
 * Turns an image's style, fill and sprite into triangles, in the element's units from its bottom
 * left corner. A shape becomes an outline and a face shrunk by the border, painted in layers whose
 * order matters: a burst's shadow, the trough, the face, the dots, then the ink over the face's
 * edge. Rays skip all of this and ignore the fill. `ForFilledParts` cuts a polygon to the fill
 * amount and hands the pieces to a callback, for faces and lone sprites alike. Soft edges come
 * from bands that fade to clear, with `pixel` as their measure.
 */
#include "engine/ui/ImagePainter.h"

#include "engine/render/Icons.h"
#include "engine/ui/Theme.h"

namespace ironhold {
namespace {

constexpr int circleCorners = 64;
/// The reach of a burst's spikes in turn, uneven as if drawn by hand, and of the notches between them.
constexpr std::array spikeReach{1.0f, 0.88f, 1.04f, 0.9f, 1.0f, 0.86f, 1.02f, 0.92f, 1.05f, 0.87f, 0.98f, 0.9f, 1.03f};
constexpr float notchReach = 0.7f;

constexpr float shadeHeight = 0.3f;
/// Shadows on paper are warm.
constexpr Vec3 shadeStrength{0.6f, 1.1f, 1.5f};

constexpr float dotPitch = 11;
constexpr float dotRadius = 3.6f;
constexpr float smallestDot = 0.6f;
constexpr Vec2 dotReach{260, 170};

constexpr int rayCount = 36;
constexpr float rayContrast = 1.16f;
constexpr float rayCentreLight = 1.5f;
constexpr float rayEdgeLight = 0.6f;

DrawVertex Vertex(Vec2 position, Color color) {
    return {.position = {position, 0}, .color = Color32::From(color)};
}

/// Counter-clockwise from the right.
Vec2 Direction(float turns) {
    return {std::cos(2 * pi * turns), std::sin(2 * pi * turns)};
}

Vec2 Direction(int step, int steps) {
    return Direction(static_cast<float>(step) / static_cast<float>(steps));
}

Vec2 LeftOf(Vec2 direction) {
    return {-direction.y, direction.x};
}

Color Lit(Color color, Vec3 light) {
    return color * Color{light.r, light.g, light.b};
}

template <class MakeVertex>
void AddConvex(DrawList& list, const Polygon& polygon, MakeVertex makeVertex) {
    std::array<DrawVertex, Polygon::capacity> corners;
    for (int i = 0; i < polygon.Count(); ++i)
        corners[i] = makeVertex(polygon[i]);
    list.AddPolygon(std::span{corners}.first(polygon.Count()));
}

} // namespace

template <class Painter>
void ImagePainter::ForFilledParts(const Polygon& whole, const Rect& extent, Painter paint) const {
    // `Cut` keeps the side that its second argument points away from, and the cuts below rely on
    // that.
    const float amount = image.fillMode == FillMode::None ? 1 : Clamp01(image.fillAmount);
    const Vec2 centre = extent.Center();
    const Vec2 edge = Lerp(extent.min, extent.max, amount);
    if (amount == 0)
        return;
    if (amount == 1) {
        paint(whole);
    } else if (image.fillMode == FillMode::Horizontal) {
        // This normal is square to the slanted sides, so the end of a bar leans as the box does.
        // The line passes through mid-height, where `extent` is measured.
        paint(whole.Cut({edge.x, centre.y}, {size.y, -style.slant}));
    } else if (image.fillMode == FillMode::Vertical) {
        paint(whole.Cut(edge, {0, 1}));
    } else {
        // One cut cannot leave more than half a turn, so the right half is painted whole past 0.5
        // and only the left half is cut. At 0.75 the last normal points straight up, which leaves
        // the lower left quarter.
        const Polygon rightHalf = whole.Cut(centre, {-1, 0});
        if (amount > 0.5f)
            paint(rightHalf);
        paint((amount > 0.5f ? whole.Cut(centre, {1, 0}) : rightHalf).Cut(centre, Direction(-amount)));
    }
}

// Shapes

void ImagePainter::PaintShape() {
    if (style.shape == ImageShape::None)
        return;
    if (style.shape == ImageShape::Rays) {
        PaintRays();
        return;
    }

    const Polygon outline = Outline();
    // The limit of half the size keeps a thick border from turning the face inside out.
    const Polygon face = outline.Grown(-std::min({style.border, size.x / 2, size.y / 2}));
    // The sweep that joins a shadow to its shape needs a convex outline.
    if (style.shape == ImageShape::Burst && style.shadow > 0)
        SmoothSolid(outline.Moved({style.shadow, -style.shadow}), Theme::Get().ink);
    PaintFace(face);
    if (style.border > 0 || style.shadow > 0)
        PaintInk(outline, face);
}

Polygon ImagePainter::Outline() const {
    if (style.shape == ImageShape::Box) {
        // The slant is taken out of the width, so the box stays inside its element: 100 wide with
        // a slant of 10, the bottom runs from 0 to 90 and the top from 10 to 100.
        const float right = std::clamp(style.slant, 0.0f, size.x / 2);
        const float left = std::clamp(-style.slant, 0.0f, size.x / 2);
        return {{left, 0}, {size.x - right, 0}, {size.x - left, size.y}, {right, size.y}};
    }

    const bool burst = style.shape == ImageShape::Burst;
    // A burst alternates spikes at even corners with notches at odd ones, so 13 reaches make 26
    // corners.
    const int corners = burst ? 2 * static_cast<int>(spikeReach.size()) : circleCorners;
    Polygon outline;
    for (int i = 0; i < corners; ++i) {
        const float reach = !burst ? 1 : i % 2 ? notchReach : spikeReach[i / 2];
        outline.Add(size / 2.0f * (1.0f + Direction(i, corners) * reach));
    }
    return outline;
}

void ImagePainter::PaintFace(const Polygon& face) {
    const bool bordered = style.border > 0;
    if (bordered && image.fillMode != FillMode::None)
        Solid(face, Theme::Get().night);

    // Half the slant is where a slanted side stands at mid-height. With a border of 2 and a slant
    // of 10 the fill starts 7 in, so small amounts already show.
    const Vec2 inset{style.border + std::abs(style.slant) / 2, style.border};
    const Vec2 shadeLine{0, size.y * shadeHeight};
    ForFilledParts(face, {inset, size - inset}, [&](const Polygon& part) {
        if (bordered && style.shade > 0) {
            Solid(part.Cut(shadeLine, {0, -1}), style.face);
            Solid(part.Cut(shadeLine, {0, 1}), Lit(style.face, 1.0f - shadeStrength * style.shade));
        } else if (bordered && image.fillMode == FillMode::None) {
            // Hard edges will do here, since the ink is painted over them. A partly filled face
            // has an end that no ink covers, and a borderless one has a bare rim, so those are
            // smoothed.
            Solid(part, style.face);
        } else {
            SmoothSolid(part, style.face);
        }
    });
    if (style.halftone > 0 && style.shape == ImageShape::Box)
        PaintHalftone();
}

void ImagePainter::PaintInk(const Polygon& outline, const Polygon& face) {
    const Vec2 fall = style.shape == ImageShape::Burst ? Vec2{} : Vec2{style.shadow, -style.shadow};
    // The ink fades in over the outermost pixel of the face, which is why the face has to be
    // painted first.
    const Polygon clearEdge = face.Grown(-pixel);

    // Edges that face the shadow move with it; a corner between the two kinds is taken twice.
    Polygon outer;
    // Gets a corner for each one in `outer`, repeats included, because `Band` pairs the two by
    // index.
    Polygon inner;
    for (int i = 0; i < outline.Count(); ++i) {
        const bool before = glm::dot(outline.EdgeNormal(i - 1), fall) > 0;
        const bool after = glm::dot(outline.EdgeNormal(i), fall) > 0;
        // Runs once where both edges agree and twice where they differ, first unmoved or moved as
        // the edge before, then as the edge after. A box with its shadow to the lower right gets
        // six outer corners: the bottom left and top right ones double.
        for (int turn = before == after ? 1 : 0; turn < 2; ++turn) {
            outer.Add(outline[i] + ((turn ? after : before) ? fall : Vec2{}));
            inner.Add(face[i]);
        }
    }

    const Color ink = Theme::Get().ink;
    const Polygon solidEdge = outer.Grown(-pixel / 2);
    Band(clearEdge, ink.WithAlpha(0), face, ink);
    Band(inner, ink, solidEdge, ink);
    Band(solidEdge, ink, outer.Grown(pixel / 2), ink.WithAlpha(0));
}

void ImagePainter::PaintHalftone() {
    // On a box too small for dots a reach is zero or less, and the loops do not run.
    const Vec2 reach = glm::min(dotReach, size - 2 * (style.border + dotPitch) - Vec2{std::abs(style.slant), 0});
    DrawVertex dot = Vertex({}, Theme::Get().ink.WithAlpha(style.halftone));
    dot.fill = Fill::Disc;
    bool staggered = false;
    for (float up = 0; up < reach.y; up += dotPitch / 2, staggered = !staggered) {
        const float y = style.border + dotRadius + up;
        // Follows the slanted right side at this height, so each row starts the same distance from
        // the ink.
        const float edge = size.x - std::max(style.slant, 0.0f) + style.slant * y / size.y - style.border - dotRadius;
        for (float in = staggered ? dotPitch / 2 : 0; in < reach.x; in += dotPitch) {
            // Dots shrink evenly to nothing along both axes. With a reach of 220 by 110, the dot
            // 110 in on the bottom row has half the full radius, and 55 higher it is gone. Later
            // dots in a row are smaller still, so the first one too small ends the row.
            const float radius = dotRadius * (1 - in / reach.x - up / reach.y);
            if (radius < smallestDot)
                break;
            dot.position = {edge - in, y, 0};
            const float half = radius + pixel;
            // The quad is a pixel larger than the dot all round, and its uv is scaled to match, so
            // that a uv length of 1 falls on the dot's radius.
            list.AddSprite(dot, {half, 0, 0}, {0, half, 0}, {Vec2{-half / radius}, Vec2{half / radius}});
        }
    }
}

void ImagePainter::PaintRays() {
    const Vec2 centre = size / 2.0f;
    const Polygon page = Polygon::Of({{}, size});
    for (int i = 0; i < rayCount; ++i) {
        // Keeps what lies left of one ray and right of the next, a wedge of 10 degrees.
        const Polygon ray =
            page.Cut(centre, -LeftOf(Direction(i, rayCount))).Cut(centre, LeftOf(Direction(i + 1, rayCount)));
        AddConvex(list, ray, [&](Vec2 corner) {
            const float out = glm::distance(corner, centre) / glm::length(centre);
            // Runs from 1.5 at the centre to 0.6 at the page's corners; odd rays are 1.16 times as
            // bright.
            const float light = Lerp(rayCentreLight, rayEdgeLight, out) * (i % 2 ? rayContrast : 1);
            return Vertex(corner, Lit(style.face, Vec3{light}));
        });
    }
}

// Sprites

void ImagePainter::PaintSprite() {
    if (image.sprite.empty())
        return;
    const Vec2 room = size * image.spriteScale;
    // Dividing by `pixel` turns units into pixels, so the icon is asked for at the size it will be
    // shown.
    const Icon& icon = Icons::Get(image.sprite, static_cast<int>(std::max(room.x, room.y) / pixel));
    if (!icon.texture)
        return;
    list.SetPicture(icon.texture);
    if (image.slice > 0) {
        PaintSliced(icon.uv);
        return;
    }

    // An icon twice as wide as high, in a room of 100 by 100, comes out 100 by 50.
    const Vec2 fitted = Vec2{icon.aspect, 1} * std::min(room.x / icon.aspect, room.y);
    const Rect rect{(size - fitted) / 2.0f, (size + fitted) / 2.0f};
    const auto paint = [&](const Polygon& part) {
        AddConvex(list, part, [&](Vec2 corner) {
            // The uv follows each corner's place in the whole rectangle, so a partial fill crops
            // the picture and does not squeeze it.
            const Vec2 uv = icon.uv.min + icon.uv.Size() * (corner - rect.min) / fitted;
            return DrawVertex{.position = {corner, 0}, .uv = uv, .fill = Fill::Picture};
        });
    };
    // On a shape the fill belongs to the face, and the sprite stays whole.
    if (style.shape == ImageShape::None)
        ForFilledParts(Polygon::Of(rect), rect, paint);
    else
        paint(Polygon::Of(rect));
}

void ImagePainter::PaintSliced(const Rect& uv) {
    // Opposite rims may meet but not cross: a slice of 30 in an element 100 by 40 gives rims of 30
    // and 20, and a middle row with no height.
    const Vec2 rim = glm::min(Vec2{image.slice}, size / 2.0f);
    const std::array<Vec2, 4> lines{Vec2{}, rim, size - rim, size};
    const Vec2 third = uv.Size() / 3.0f;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            const Rect cell{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
            const Vec2 half = cell.Size() / 2.0f;
            const Vec2 start = uv.min + third * Vec2{column, row};
            list.AddSprite({.position = {cell.Center(), 0}, .fill = Fill::Picture}, {half.x, 0, 0}, {0, half.y, 0},
                           {start, start + third});
        }
}

// Triangles

void ImagePainter::Solid(const Polygon& polygon, Color color) {
    if (polygon.Count() < 3)
        return;
    Vec2 sum;
    for (int i = 0; i < polygon.Count(); ++i)
        sum += polygon[i];
    // Holds the middle, every corner, and the first corner again to close the ring, so a square
    // takes six vertices. Starting from the middle lets a burst, which is not convex, be filled
    // too.
    std::array<DrawVertex, Polygon::capacity + 2> fan;
    fan[0] = Vertex(sum / static_cast<float>(polygon.Count()), color);
    for (int i = 0; i <= polygon.Count(); ++i)
        fan[i + 1] = Vertex(polygon[i], color);
    list.AddPolygon(std::span{fan}.first(polygon.Count() + 2));
}

void ImagePainter::SmoothSolid(const Polygon& polygon, Color color) {
    if (polygon.Count() < 3)
        return;
    // The fade is one pixel wide and straddles the true edge, so the shape keeps its apparent
    // size.
    const Polygon core = polygon.Grown(-pixel / 2);
    Solid(core, color);
    Band(core, color, polygon.Grown(pixel / 2), color.WithAlpha(0));
}

void ImagePainter::Band(const Polygon& inner, Color innerColor, const Polygon& outer, Color outerColor) {
    // Both polygons must have the same number of corners in the same order. The loop goes one past
    // the last, relying on the index to wrap round to the first.
    std::array<DrawVertex, 2 * Polygon::capacity + 2> strip;
    for (int i = 0; i <= inner.Count(); ++i) {
        strip[2 * i] = Vertex(inner[i], innerColor);
        strip[2 * i + 1] = Vertex(outer[i], outerColor);
    }
    list.AddStrip(std::span{strip}.first(2 * inner.Count() + 2));
}

} // namespace ironhold
