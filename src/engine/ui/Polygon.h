#pragma once

#include "engine/base/Math.h"

#include <array>
#include <initializer_list>

namespace ironhold {

/// The corners of a small outline, counter-clockwise. It never allocates.
class Polygon {
public:
    static constexpr int capacity = 80;

    Polygon() = default;
    Polygon(std::initializer_list<Vec2> corners);
    static Polygon Of(const Rect& rect);

    void Add(Vec2 corner) { corners.at(count++) = corner; }
    int Count() const { return count; }
    /// Counts round, in either direction.
    Vec2 operator[](int index) const { return corners[(index + count) % count]; }

    /// Points out of the edge that leaves a corner.
    Vec2 EdgeNormal(int index) const;
    /// Every edge moved outward by `distance`.
    Polygon Grown(float distance) const;
    Polygon Moved(Vec2 offset) const;
    /// The part that lies behind a line through `point`, as seen from where `normal` points.
    Polygon Cut(Vec2 point, Vec2 normal) const;

private:
    std::array<Vec2, capacity> corners;
    int count = 0;
};

} // namespace ironhold
