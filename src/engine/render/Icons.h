#pragma once

#include "engine/render/Texture.h"

#include <string_view>

namespace ironhold {

/// A part of a texture.
struct Icon {
    /// Null without a device.
    std::shared_ptr<const Texture> texture;
    /// `min` belongs to the picture's bottom left corner and `max` to its top right.
    Rect uv{{0, 0}, {1, 1}};
    /// Width over height; 1 without a device.
    float aspect = 1;
};

/// The SVG files of content/icons, by their path less the extension. They share an atlas, and so a draw call.
namespace Icons {

constexpr int defaultPixels = 128;

bool Has(std::string_view name);
/// Rasterised on first use, with at least `pixels` along its longer side (up to 1024). Asking again allocates nothing.
/// An unknown name logs an error, once, and gives an icon without a texture.
const Icon& Get(std::string_view name, int pixels = defaultPixels);

} // namespace Icons
} // namespace ironhold
