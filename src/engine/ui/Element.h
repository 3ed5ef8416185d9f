#pragma once

#include "engine/scene/Object.h"

namespace ironhold {

class Canvas;
class Tween;
struct CanvasNode;

/// Points of a rectangle, as fractions of its size: for anchors, pivots and alignment.
namespace Anchor {
constexpr Vec2 topLeft{0, 1};
constexpr Vec2 top{0.5f, 1};
constexpr Vec2 topRight{1, 1};
constexpr Vec2 left{0, 0.5f};
constexpr Vec2 center{0.5f, 0.5f};
constexpr Vec2 right{1, 0.5f};
constexpr Vec2 bottomLeft{0, 0};
constexpr Vec2 bottom{0.5f, 0};
constexpr Vec2 bottomRight{1, 0};
} // namespace Anchor

/// The rectangle of an object under a `Canvas`, in the canvas's reference units with y up. Like every field of the
/// interface, these may be written at any time. The object's local scale and z rotation apply about the pivot; its
/// local position is not used. Later siblings are drawn over earlier ones.
class Element : public Component {
public:
    /// Fractions of the parent's rectangle. Where they differ the element stretches with its parent.
    Vec2 anchorMin = Anchor::center;
    Vec2 anchorMax = Anchor::center;
    Vec2 pivot = Anchor::center;
    /// From the anchors to the pivot or, in a container, from the place that it gives.
    Vec2 anchoredPosition;
    /// Beyond what the anchors span. Zero, on an axis that does not stretch, fits the element's text or children.
    Vec2 size;
    /// The least that fitting makes it.
    Vec2 minSize;
    /// This element's share of the room left over along a row or column.
    float grow = 0;
    /// Keeps to its anchors although its parent is a container.
    bool floating = false;

    /// From the anchors to the bottom left and top right corners.
    void SetOffsets(Vec2 min, Vec2 max);

    // These lay the canvas out first if need be, so they hold at any time, for inactive elements too.

    /// In reference units, before scale.
    Vec2 LaidOutSize() const;
    /// The pixels that it covers.
    Rect ScreenRect() const;
    /// The pixel at the pivot.
    Vec2 ScreenPosition() const;
    void SetScreenPosition(Vec2 pixel);
    /// A pixel as seen from the pivot, in this element's units.
    Vec2 ScreenToLocal(Vec2 pixel) const;
    /// Moves the element as little as brings it `margin` units inside the screen.
    void KeepOnScreen(float margin = 0);

    Canvas* GetCanvas() const;

    Tween& MoveToY(float toAnchoredY, float seconds);

private:
    /// Outside a canvas, units count as pixels.
    CanvasNode Locate(CanvasNode* parent = nullptr) const;
};

} // namespace ironhold
