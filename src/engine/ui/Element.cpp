/*
 * Converts between an element's own fields and screen pixels by way of its canvas's layout. The
 * public queries go through `Locate`, which has the canvas refresh first and returns a copy of the
 * node, so a result describes the moment of the call. Moving an element only writes
 * `anchoredPosition`.
 */
#include "engine/ui/Element.h"

#include "engine/render/Display.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasState.h"

namespace ironhold {

void Element::SetOffsets(Vec2 min, Vec2 max) {
    size = max - min;
    // Corners (10, 20) and (110, 60) with a central pivot give a `size` of (100, 40) and a pivot
    // at (60, 40).
    anchoredPosition = min + size * pivot;
}

Canvas* Element::GetCanvas() const {
    return GetObject().GetInParents<Canvas>();
}

CanvasNode Element::Locate(CanvasNode* parent) const {
    Canvas* canvas = GetCanvas();
    if (!canvas)
        return {.size = size, .toScreen = {.origin = anchoredPosition - size * pivot}};
    const CanvasState& state = canvas->Refresh(this);
    const CanvasNode& node = *state.Find(GetObject());
    if (parent)
        *parent = state.nodes[node.parent];
    return node;
}

Vec2 Element::LaidOutSize() const {
    return Locate().size;
}

Rect Element::ScreenRect() const {
    return Locate().ScreenRect();
}

Vec2 Element::ScreenPosition() const {
    const CanvasNode node = Locate();
    return node.toScreen.Apply(node.size * pivot);
}

void Element::SetScreenPosition(Vec2 pixel) {
    CanvasNode parent;
    const CanvasNode node = Locate(&parent);
    // The distance is undone through the parent's transform because `anchoredPosition` is in the
    // parent's units. Adding a difference keeps whatever the anchors or a container contribute.
    anchoredPosition += parent.toScreen.UndoDirection(pixel - node.toScreen.Apply(node.size * pivot));
}

Vec2 Element::ScreenToLocal(Vec2 pixel) const {
    const CanvasNode node = Locate();
    return node.toScreen.Undo(pixel) - node.size * pivot;
}

void Element::KeepOnScreen(float margin) {
    const Canvas* canvas = GetCanvas();
    const Vec2 inset{margin * (canvas ? canvas->PixelsPerUnit() : 1)};
    const Rect safe = Display::SafeArea();
    const Rect rect = ScreenRect();
    // On each axis, an element that fits is pushed from one side at most.
    const Vec2 push = glm::max(safe.min + inset - rect.min, Vec2{}) + glm::min(safe.max - inset - rect.max, Vec2{});
    SetScreenPosition(ScreenPosition() + push);
}

Tween& Element::MoveToY(float toAnchoredY, float seconds) {
    return Tween::Property(
        *this, toAnchoredY, seconds, [this] { return anchoredPosition.y; },
        [this](float value) { anchoredPosition.y = value; });
}

} // namespace ironhold
