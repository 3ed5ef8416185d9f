/*
 * Each call finds or adds components on one object, changes their fields and returns a handle, so
 * that calls chain; the structure calls return a new child's handle instead. Get also searches
 * below the element, while Ensure looks only at the element itself. Order matters in placing:
 * Span, and with it At and Fill, resets the pivot and clears the size of a stretched axis, so
 * Pivot and Size come after them.
 */
#include "engine/ui/Ui.h"

// Structure, placing and behaviour. The themed widgets are in UiWidgets.cpp.

namespace ironhold {
namespace {

// Anchors that differ stretch the element with its parent, so a fixed length first brings them
// together at the pivot. After Fill that is the centre: Width then gives a centred element that
// still stretches vertically.
void SetLength(Element& element, int axis, float length) {
    if (element.anchorMin[axis] != element.anchorMax[axis])
        element.anchorMin[axis] = element.anchorMax[axis] = element.pivot[axis];
    element.size[axis] = length;
}

} // namespace

Ui::Ui(Object& object) : object(&object) {
    // The placing methods count on this: without an element of its own, Get would find and move a
    // child's.
    Ensure<Element>();
}

Ui Ui::Screen(Object& root, int sortOrder) {
    const Ui screen{root};
    screen.Ensure<Canvas>().sortOrder = sortOrder;
    return screen;
}

// Structure

Ui Ui::Child(std::string_view name) const {
    return Ui{object->CreateChild(name)};
}

Ui Ui::Layer(std::string_view name) const {
    return Child(name).Fill();
}

Ui Ui::Row() const {
    return Child("Row").AsRow();
}

Ui Ui::Column() const {
    return Child("Column").AsColumn();
}

Ui Ui::Grid(Vec2 cellSize, int columns) const {
    const Ui grid = Child("Grid").AsFlow(Flow::Grid).Align(Anchor::top);
    grid.Get<Container>().cellSize = cellSize;
    grid.Get<Container>().columns = columns;
    return grid;
}

Ui Ui::Spacer() const {
    return Child("Spacer").Grow();
}

// Placing

Ui Ui::At(Vec2 anchor, Vec2 offset) const {
    return Span(anchor, anchor).Offset(offset);
}

Ui Ui::Fill(float margin) const {
    return Fill(margin, margin, margin, margin);
}

Ui Ui::Fill(float left, float top, float right, float bottom) const {
    // Margins point inward and y points up, so the right and top ones are negated: Fill(10, 20,
    // 30, 40) gives {10, 40} and {-30, -20}.
    Span(Anchor::bottomLeft, Anchor::topRight).Get<Element>().SetOffsets({left, bottom}, {-right, -top});
    return *this;
}

Ui Ui::Span(Vec2 anchorMin, Vec2 anchorMax) const {
    Element& element = Get<Element>();
    // The two points may come in either order.
    element.anchorMin = glm::min(anchorMin, anchorMax);
    element.anchorMax = glm::max(anchorMin, anchorMax);
    element.floating = true;
    for (int axis = 0; axis < 2; ++axis) {
        const bool stretches = anchorMin[axis] != anchorMax[axis];
        // On an axis that does not stretch, the pivot follows the anchor, so At(Anchor::topRight)
        // puts the element's own top right corner on its parent's.
        element.pivot[axis] = stretches ? Anchor::center[axis] : anchorMin[axis];
        if (stretches)
            element.size[axis] = 0;
    }
    return *this;
}

Ui Ui::Pivot(Vec2 pivot) const {
    Get<Element>().pivot = pivot;
    return *this;
}

Ui Ui::Offset(Vec2 anchoredPosition) const {
    Get<Element>().anchoredPosition = anchoredPosition;
    return *this;
}

Ui Ui::Size(float width, float height) const {
    return Width(width).Height(height);
}

Ui Ui::Width(float width) const {
    SetLength(Get<Element>(), 0, width);
    return *this;
}

Ui Ui::Height(float height) const {
    SetLength(Get<Element>(), 1, height);
    return *this;
}

Ui Ui::Grow(float share) const {
    Get<Element>().grow = share;
    return *this;
}

Ui Ui::Rotate(float degrees) const {
    object->SetLocalRotation(AngleAxis(degrees, Axis::forward));
    return *this;
}

Ui Ui::Scale(float factor) const {
    object->SetLocalScale(Vec3{factor});
    return *this;
}

// Laying out children

Ui Ui::AsFlow(Flow flow) const {
    // Theme spacing goes only to a new container, so a spacing set earlier survives. Padding or
    // Align called first also creates the container, which then gets none from here.
    if (!object->Get<Container>())
        Add<Container>().spacing = Theme::Get().spacing;
    Get<Container>().flow = flow;
    return *this;
}

Ui Ui::AsRow() const {
    return AsFlow(Flow::Row);
}

Ui Ui::AsColumn() const {
    return AsFlow(Flow::Column);
}

Ui Ui::Spacing(float units) const {
    Ensure<Container>().spacing = units;
    return *this;
}

Ui Ui::Padding(float horizontal, float vertical) const {
    Ensure<Container>().padding = {horizontal, vertical};
    return *this;
}

Ui Ui::Align(Vec2 anchor) const {
    // Only the element's own text counts; a row that holds labels aligns its children.
    Text* text = object->Get<Text>();
    (text ? text->align : Ensure<Container>().align) = anchor;
    return *this;
}

// Behaviour

Ui Ui::Named(std::string_view name) const {
    object->name = name;
    return *this;
}

// Later calls can still adjust it, since Get includes inactive objects.
Ui Ui::Hidden() const {
    object->SetActive(false);
    return *this;
}

Ui Ui::Group(float alpha) const {
    Ensure<CanvasGroup>().alpha = alpha;
    return *this;
}

Ui Ui::Touchable(bool value) const {
    Graphic* graphic = object->Get<Graphic>();
    (graphic ? *graphic : Add<Image>()).raycastTarget = value;
    return *this;
}

Ui Ui::Clickable() const {
    // Qualified because inside Ui the plain name means the method Button.
    Ensure<ironhold::Button>();
    return Touchable();
}

Ui Ui::OnClick(Callback<> callback) const {
    // The button may sit below the element, but it must exist by now: call Clickable first on a
    // plain element.
    Get<ironhold::Button>().onClick.Subscribe(std::move(callback));
    return *this;
}

Ui Ui::GoesBack() const {
    Get<Control>().goesBack = true;
    return *this;
}

} // namespace ironhold
