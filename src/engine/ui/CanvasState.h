#pragma once

#include "engine/render/DrawList.h"
#include "engine/ui/Fingerprint.h"

#include <vector>

namespace ironhold {

class CanvasGroup;
class Container;
class Control;
class Element;
class Graphic;
class Object;
class ScrollView;

/// A map of the plane onto the screen.
struct Affine {
    glm::mat2 axes{1};
    Vec2 origin;

    Vec2 Apply(Vec2 point) const { return origin + axes * point; }
    /// Zero where a scale of zero has left nothing to undo.
    Vec2 UndoDirection(Vec2 direction) const {
        return glm::determinant(axes) == 0 ? Vec2{} : glm::inverse(axes) * direction;
    }
    Vec2 Undo(Vec2 point) const { return UndoDirection(point - origin); }
};

/// One active element, with what it inherits worked out.
struct CanvasNode {
    Element* element = nullptr;
    Graphic* graphic = nullptr;
    Container* container = nullptr;
    ScrollView* scroll = nullptr;
    CanvasGroup* group = nullptr;
    Control* control = nullptr;
    int parent = 0;
    /// The index after its last descendant, which is that of its next sibling if it has one.
    int end = 0;

    Vec2 size;
    /// From its bottom left corner.
    Affine toScreen;
    Rect clip;
    float alpha = 1;
    /// False below a group that is hidden or locked.
    bool touchable = true;
    /// The nearest control at or above it, whose state it shows.
    const Control* owner = nullptr;

    Rect ScreenRect() const;
    bool TakesTouchAt(Vec2 pixel) const;
};

/// A canvas flattened in drawing order, the root first. Its pointers hold only until game code next runs, so everyone
/// starts from `Canvas::Refresh`.
struct CanvasState {
    std::vector<CanvasNode> nodes;
    /// Where layout put each node in its parent, before its anchored position and any scrolling.
    std::vector<Rect> slots;
    float pixelsPerUnit = 1;
    Fingerprint laidOut;
    Fingerprint painted;
    DrawList drawList;
    std::vector<DrawVertex> scratch;
    int layoutCount = 0;
    int paintCount = 0;
    /// The tree's stamp when `nodes` were gathered, and the element that was counted as active with its ancestors.
    std::uint64_t walkedVersion = 0;
    const Element* walkedFor = nullptr;

    const CanvasNode* Find(const Object& object) const;
    /// Brings `drawList` up to date.
    void Paint();

    /// What the node in the same place added to `drawList` when last painted.
    struct Piece {
        bool seen = false;
        /// Of this frame's node, and of the one that `drawList` was stamped for.
        Fingerprint look;
        Fingerprint stamped;
        DrawList drawList;
    };

    /// By node.
    std::vector<Piece> pieces;

private:
    void StampPiece(const CanvasNode& node, DrawList& piece);
};

} // namespace ironhold
