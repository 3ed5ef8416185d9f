#pragma once

#include "engine/ui/CanvasState.h"

namespace ironhold {

/// Gives every node of a canvas its slot. Widths are settled before heights, since wrapped text and grids are as tall
/// as their width makes them.
class LayoutPass {
public:
    explicit LayoutPass(CanvasState& state) : nodes(state.nodes), slots(state.slots) {}

    /// Adds everything about `node` that layout reads.
    static void Describe(const CanvasNode& node, Fingerprint& layout);
    void Run(Vec2 canvasSize);

private:
    template <class Visitor>
    void ForEachFlowing(int parent, Visitor visit) const;
    bool Flows(int index) const;
    float Length(int index, int axis) const { return slots[index].Size()[axis]; }
    void Put(int index, int axis, float start, float length);
    int GridColumns(int index, float width) const;

    /// The length that a node asks for. Its height is known only once its width has been settled.
    float Wanted(int index, int axis);
    float ContentLength(int index, int axis);
    float ContainerLength(int index, int axis);

    /// Settles one axis of everything below a node.
    void Arrange(int index, int axis);
    void ArrangeAnchored(int index, int axis, float room);
    void ArrangeAlong(int parent, int axis);
    void ArrangeAcross(int parent, int axis);
    void ArrangeGrid(int parent, int axis);
    void ArrangeScrolled(int index, int axis, float room);

    const std::vector<CanvasNode>& nodes;
    std::vector<Rect>& slots;
};

} // namespace ironhold
