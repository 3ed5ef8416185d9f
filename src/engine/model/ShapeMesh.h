#pragma once

#include "engine/model/ModelShape.h"
#include "engine/render/Mesh.h"

namespace ironhold {

/// The bones that one ring of a shape follows.
struct RingBinding {
    std::uint8_t bone = 0;
    std::uint8_t secondBone = 0;
    std::uint8_t secondWeight = 0;
};

/// Neither list is empty, and the last entry of each goes on to the end of the shape.
struct ModelShapeStyle {
    std::vector<Color32> bandColors;
    std::vector<RingBinding> ringBindings;
    /// Leaves out both ends.
    bool open = false;
};

/// Adds the shape's triangles, facing outward even if `matrix` mirrors them.
void AppendShape(Mesh& mesh, const ModelShape& shape, const Mat4& matrix, const ModelShapeStyle& style);

} // namespace ironhold
