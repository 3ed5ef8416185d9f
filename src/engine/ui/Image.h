#pragma once

#include "engine/ui/Graphic.h"

#include <string>

namespace ironhold {

class Texture;

enum class ImageShape {
    None,
    Box,
    Circle,
    Burst, // The jagged balloon of a sound word.
    Rays   // Beams from the middle, for a backdrop.
};

/// How an image's shape is inked.
struct ShapeStyle {
    ImageShape shape = ImageShape::None;
    Color face;
    /// The width of the ink line inside its edge.
    float border = 0;
    /// How far the hard shadow falls, down and to the right.
    float shadow = 0;
    /// How far a box's top edge lies to the right of its bottom edge.
    float slant = 0;
    /// The strength of the printer's dots that shade a box's lower right corner, 0 to 1.
    float halftone = 0;
    /// How much darker a band along the bottom of the face is, 0 to 1.
    float shade = 0;
};

enum class FillMode { None, Horizontal, Vertical, Radial };

/// A shape, a sprite, or a sprite on a shape. `color` tints all of it, so white shows it as authored and a clear colour
/// hides it, ink and all.
class Image : public Graphic {
public:
    ShapeStyle style;
    /// The name of a picture in content/icons, or empty. It keeps its proportions unless it is sliced.
    std::string sprite;
    /// The part of the element that the sprite takes.
    float spriteScale = 1;
    /// When positive the sprite fills the element, and its outer thirds keep this width.
    float slice = 0;
    /// Shows only `fillAmount` of the face or sprite: from the left, from the bottom, or clockwise from the top. A
    /// shape's border stays whole, around a dark trough.
    FillMode fillMode = FillMode::None;
    float fillAmount = 1;

private:
    void DescribeLook(Fingerprint& look) const override;
    void Draw(DrawList& list, Vec2 size, float pixelsPerUnit) override;
};

/// A texture, such as a camera's picture. Without one it shows nothing.
class RawImage : public Graphic {
public:
    std::shared_ptr<const Texture> texture;
    /// Fits the texture inside the element instead of stretching it.
    bool keepAspect = true;

private:
    void DescribeLook(Fingerprint& look) const override;
    void Draw(DrawList& list, Vec2 size, float pixelsPerUnit) override;
};

} // namespace ironhold
