/*
 * Measures and places the nodes of a canvas, one axis at a time. Measuring climbs from content to
 * containers through `Wanted`; arranging descends from the root, writing each child's slot before
 * the child's own children are placed in it. Slots are relative to the parent's lower left corner,
 * with y pointing up. The whole x pass must come before the y pass, because heights read the
 * widths stored in the slots.
 */
#include "engine/ui/LayoutPass.h"

#include "engine/ui/Container.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollView.h"

namespace ironhold {
namespace {

constexpr int x = 0;
constexpr int y = 1;

int MainAxis(const Container& container) {
    return container.flow == Flow::Row ? x : y;
}

float Gaps(const Container& container, int count) {
    return container.spacing * static_cast<float>(std::max(count - 1, 0));
}

float GridLength(const Container& grid, int axis, int cells) {
    return grid.cellSize[axis] * static_cast<float>(cells) + Gaps(grid, cells);
}

/// Where something of `length` starts when `room` is aligned as the container says.
float AlignedStart(const Container& container, int axis, float room, float length) {
    // With room 100, padding 10, length 40 and align 0.5 this gives 10 + 40 * 0.5 = 30. Something
    // too long gives a negative remainder, so align also decides at which end it sticks out.
    return container.padding[axis] + (room - 2 * container.padding[axis] - length) * container.align[axis];
}

} // namespace

void LayoutPass::Describe(const CanvasNode& node, Fingerprint& layout) {
    const Element& element = *node.element;
    layout.Add(element.InstanceId(), node.parent, element.anchorMin, element.anchorMax, element.pivot, element.size,
               element.minSize, element.grow, element.floating);
    if (const Container* container = node.container)
        layout.Add(container->flow, container->spacing, container->padding, container->align, container->cellSize,
                   container->columns);
    if (node.scroll)
        layout.Add(node.scroll->horizontal, node.scroll->content.InstanceId());
    // Content counts only where a size is left open, so new text in an element of fixed size does
    // not change the fingerprint.
    if (node.graphic && (element.size.x <= 0 || element.size.y <= 0))
        node.graphic->DescribeContent(layout);
}

void LayoutPass::Run(Vec2 canvasSize) {
    slots.assign(nodes.size(), {});
    // Needs at least one node: the first is the root and takes the whole canvas.
    slots[0].max = canvasSize;
    Arrange(0, x);
    Arrange(0, y);
}

template <class Visitor>
void LayoutPass::ForEachFlowing(int parent, Visitor visit) const {
    // `end` is the index just past a node's subtree, so this steps from sibling to sibling and
    // skips grandchildren.
    for (int child = parent + 1; child < nodes[parent].end; child = nodes[child].end)
        if (Flows(child))
            visit(child, *nodes[child].element);
}

bool LayoutPass::Flows(int index) const {
    return nodes[nodes[index].parent].container && !nodes[index].element->floating;
}

void LayoutPass::Put(int index, int axis, float start, float length) {
    slots[index].min[axis] = start;
    slots[index].max[axis] = start + std::max(length, 0.0f);
}

int LayoutPass::GridColumns(int index, float width) const {
    const Container& grid = *nodes[index].container;
    if (grid.columns > 0)
        return grid.columns;
    constexpr float slack = 0.01f; // A grid fitted to its cells must hold them despite rounding.
    // Adding one spacing makes every column cost a cell plus a spacing. Width 310, padding 10,
    // cells of 90 and spacing 10 give 300.01 / 100, hence 3 columns.
    const float room = width - 2 * grid.padding.x + grid.spacing + slack;
    // The lower bounds keep the divisor above zero and the result at 1 or more, as callers divide
    // by it.
    return std::max(1, static_cast<int>(room / std::max(grid.cellSize.x + grid.spacing, 1.0f)));
}

// Measuring

float LayoutPass::Wanted(int index, int axis) {
    const Element& element = *nodes[index].element;
    // A size of its own wins even over `minSize`, which is a floor for measured content only.
    return element.size[axis] > 0 ? element.size[axis] : std::max(element.minSize[axis], ContentLength(index, axis));
}

float LayoutPass::ContentLength(int index, int axis) {
    const CanvasNode& node = nodes[index];
    if (node.container)
        return ContainerLength(index, axis) + 2 * node.container->padding[axis];
    // A scroll view takes its first child's length only across the scrolling direction. Along it
    // the content may be longer than the window, so it must not stretch the view.
    if (node.scroll && node.end > index + 1 && node.scroll->horizontal == (axis == y))
        return Wanted(index + 1, axis);
    // Width is asked for without a limit, height at the width already in the slot.
    return node.graphic ? node.graphic->ContentSize(axis == x ? infinity : Length(index, x))[axis] : 0;
}

float LayoutPass::ContainerLength(int index, int axis) {
    const Container& container = *nodes[index].container;
    int count = 0;
    ForEachFlowing(index, [&](int, const Element&) { ++count; });

    if (container.flow == Flow::Grid) {
        // While widths are being measured the column count may still be open; 0 then leads to a
        // single row of all the children. For heights the division rounds up: 7 children in 3
        // columns make 3 rows.
        const int columns = axis == y ? GridColumns(index, Length(index, x)) : container.columns;
        return GridLength(container, axis, axis == y ? (count + columns - 1) / columns : columns > 0 ? columns : count);
    }

    float longest = 0;
    float fixed = 0;
    float shares = 0;
    float share = 0; // What each share must come to for every growing child to fit.
    ForEachFlowing(index, [&](int child, const Element& element) {
        const float wanted = Wanted(child, axis);
        longest = std::max(longest, wanted);
        if (element.grow > 0 && element.size[axis] <= 0)
            share = std::max(share, wanted / element.grow);
        else
            fixed += wanted;
        // A sized child that grows counts both here and in `fixed`, because `ArrangeAlong` adds
        // its share on top of its size.
        shares += element.grow;
    });
    // With 50 fixed, one child wanting 30 at grow 1 and another wanting 80 at grow 2, a share must
    // be 40, so the sum is 50 + 40 * 3 = 170 before gaps.
    return axis == MainAxis(container) ? fixed + share * shares + Gaps(container, count) : longest;
}

// Arranging

void LayoutPass::Arrange(int index, int axis) {
    const CanvasNode& node = nodes[index];
    if (node.container && node.container->flow == Flow::Grid)
        ArrangeGrid(index, axis);
    else if (node.container && axis == MainAxis(*node.container))
        ArrangeAlong(index, axis);
    else if (node.container)
        ArrangeAcross(index, axis);

    for (int child = index + 1; child < node.end; child = nodes[child].end) {
        if (node.scroll && node.scroll->content == nodes[child].element)
            ArrangeScrolled(child, axis, Length(index, axis));
        else if (!Flows(child))
            ArrangeAnchored(child, axis, Length(index, axis));
        // Only now is the child's length on this axis settled, and its descendants are laid out
        // against it.
        Arrange(child, axis);
    }
}

void LayoutPass::ArrangeAnchored(int index, int axis, float room) {
    const Element& element = *nodes[index].element;
    const float span = (element.anchorMax[axis] - element.anchorMin[axis]) * room;
    const bool stretches = element.anchorMin[axis] != element.anchorMax[axis];
    // Between separate anchors `size` is added to the span: anchors 0 and 1 in a room of 200 with
    // size -20 give 180, and pivot 0.5 then starts it at 10.
    float length = stretches ? span + element.size[axis] : Wanted(index, axis);
    if (!stretches && element.size[axis] <= 0)
        length = std::min(length, Length(0, axis)); // What is fitted never outgrows the screen.
    Put(index, axis, element.anchorMin[axis] * room + (span - length) * element.pivot[axis], length);
}

// Walks the children twice: first to store their basic lengths and sum them up, then to hand out
// spare room or take back what is missing, and place them.
void LayoutPass::ArrangeAlong(int parent, int axis) {
    const Container& container = *nodes[parent].container;
    int count = 0;
    float taken = 0;
    float yielding = 0; // Children without a size of their own give way when there is too little room.
    float shares = 0;
    ForEachFlowing(parent, [&](int child, const Element& element) {
        const bool sized = element.size[axis] > 0;
        // A growing child without a size starts from nothing, so its final length is its share
        // alone.
        const float length = element.grow > 0 && !sized ? 0 : Wanted(child, axis);
        // The start is provisional; the slot just keeps the length for the second walk.
        Put(child, axis, 0, length);
        ++count;
        taken += length;
        yielding += sized ? 0 : length;
        shares += element.grow;
    });

    const float room = Length(parent, axis);
    const float spare = room - 2 * container.padding[axis] - Gaps(container, count) - taken;
    const float share = spare > 0 && shares > 0 ? spare / shares : 0;
    // Sized 60 and unsized 80 in a room of 100 lack 40, so the squeeze is 0.5 and the unsized
    // child gets 40. The cap at 1 stops lengths from turning negative; sized children may then
    // still overflow.
    const float squeeze = spare < 0 && yielding > 0 ? std::min(-spare / yielding, 1.0f) : 0;
    const float total = taken + share * shares - squeeze * yielding + Gaps(container, count);

    const float start = AlignedStart(container, axis, room, total);
    float used = 0;
    ForEachFlowing(parent, [&](int child, const Element& element) {
        const float length = Length(child, axis) * (element.size[axis] > 0 ? 1 : 1 - squeeze) + share * element.grow;
        // As y points up, the first child of a column is placed at the top end and later ones
        // below it.
        Put(child, axis, axis == x ? start + used : start + total - used - length, length);
        used += length + container.spacing;
    });
}

void LayoutPass::ArrangeAcross(int parent, int axis) {
    const Container& container = *nodes[parent].container;
    const float room = Length(parent, axis);
    ForEachFlowing(parent, [&](int child, const Element& element) {
        // A child without a size fills the room between the paddings, so align moves only sized
        // ones.
        const float length = element.size[axis] > 0 ? element.size[axis] : room - 2 * container.padding[axis];
        Put(child, axis, AlignedStart(container, axis, room, length), length);
    });
}

void LayoutPass::ArrangeGrid(int parent, int axis) {
    const Container& grid = *nodes[parent].container;
    // Reads the parent's width on both axes, so that columns and rows are split by the same count.
    const int columns = GridColumns(parent, Length(parent, x));
    const float total = axis == x ? GridLength(grid, x, columns) : ContainerLength(parent, y);
    const float start = AlignedStart(grid, axis, Length(parent, axis), total);
    const float cell = grid.cellSize[axis];
    int place = 0;
    ForEachFlowing(parent, [&](int child, const Element&) {
        // With 3 columns, place 4 is column 1 of row 1, both counted from 0. The cell's size
        // applies whatever size the child has.
        const float used = static_cast<float>(axis == x ? place % columns : place / columns) * (cell + grid.spacing);
        Put(child, axis, axis == x ? start + used : start + total - used - cell, cell);
        ++place;
    });
}

void LayoutPass::ArrangeScrolled(int index, int axis, float room) {
    ScrollView& scroll = *nodes[nodes[index].parent].scroll;
    // Across the scrolling direction the content is exactly as wide or high as the window.
    if (scroll.horizontal != (axis == x)) {
        Put(index, axis, 0, room);
        return;
    }
    const float length = std::max(Wanted(index, axis), room);
    // Lines up the top edges: content of 500 in a window of 300 starts at -200, and the range is
    // 200. `offset` plays no part in this slot.
    Put(index, axis, axis == x ? 0 : room - length, length);
    scroll.window = room;
    scroll.range = length - room;
}

} // namespace ironhold
