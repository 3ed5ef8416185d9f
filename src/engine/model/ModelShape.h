#pragma once

#include "engine/base/Math.h"

#include <vector>

namespace ironhold {

struct ModelLine;

/// Every primitive is a stack of rings with equally many points, joined by bands and closed at both ends. A single
/// ring is a flat patch that faces +z.
struct ModelShape {
    using Ring = std::vector<Vec3>;

    std::vector<Ring> rings;
    /// The bands are lit as one curved surface.
    bool round = false;
    /// From the rings' space into the line's.
    Mat4 placement;

    /// What a shape's line describes, about the line's position.
    static ModelShape Of(const ModelLine& line);

    /// In the rings' space.
    Bounds Extent() const;
};

} // namespace ironhold
