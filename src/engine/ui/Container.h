#pragma once

#include "engine/ui/Element.h"

namespace ironhold {

enum class Flow { Row, Column, Grid };

/// Places its element's active children one after another, from the left or the top. Of their own fields only size,
/// `grow` and, as a nudge, the anchored position count. Across a row or column, a child without a size fills it.
class Container : public Component {
public:
    explicit Container(Flow flow = Flow::Column) : flow(flow) {}

    Flow flow;
    float spacing = 0;
    /// On either side, and above and below.
    Vec2 padding;
    /// Where the children go when there is room to spare.
    Vec2 align = Anchor::center;
    /// For a grid, which has as many columns as fit unless `columns` says otherwise.
    Vec2 cellSize{100};
    int columns = 0;
};

} // namespace ironhold
