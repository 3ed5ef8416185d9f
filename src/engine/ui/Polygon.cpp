/*
 * Builds small outlines and derives others from them, leaving the source polygon as it was.
 * Corners must run counter-clockwise, because `EdgeNormal` turns an edge a quarter clockwise to
 * point outward.
 */
#include "engine/ui/Polygon.h"

namespace ironhold {

Polygon::Polygon(std::initializer_list<Vec2> corners) {
    for (const Vec2& corner : corners)
        Add(corner);
}

Polygon Polygon::Of(const Rect& rect) {
    return {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
}

Vec2 Polygon::EdgeNormal(int index) const {
    const Vec2 along = Normalized((*this)[index + 1] - (*this)[index]);
    return {along.y, -along.x};
}

Polygon Polygon::Grown(float distance) const {
    constexpr float sharpestMitre = 0.15f; // Keeps the point of a thin spike from running away.
    Polygon grown;
    for (int i = 0; i < count; ++i) {
        const Vec2 before = EdgeNormal(i - 1);
        const Vec2 after = EdgeNormal(i);
        // At a square corner the normals' dot product is 0, so the corner moves by `distance`
        // along both, which shifts each edge by exactly that.
        grown.Add(corners[i] + (before + after) * distance / std::max(1 + glm::dot(before, after), sharpestMitre));
    }
    return grown;
}

Polygon Polygon::Moved(Vec2 offset) const {
    Polygon moved;
    for (int i = 0; i < count; ++i)
        moved.Add(corners[i] + offset);
    return moved;
}

Polygon Polygon::Cut(Vec2 point, Vec2 normal) const {
    Polygon kept;
    for (int i = 0; i < count; ++i) {
        const Vec2 next = (*this)[i + 1];
        const float from = glm::dot(corners[i] - point, normal);
        const float to = glm::dot(next - point, normal);
        if (from <= 0)
            kept.Add(corners[i]);
        // The strict test keeps a corner lying on the line from being added twice. Distances 1 and
        // -3 cross a quarter of the way along.
        if (from * to < 0)
            kept.Add(Lerp(corners[i], next, from / (from - to)));
    }
    return kept;
}

} // namespace ironhold
