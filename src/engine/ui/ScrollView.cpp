/*
 * Moves a list by dragging and lets it glide on after release. Drags add up in `draggedThisFrame`,
 * which the late frame turns into a velocity while the finger is down; afterwards that velocity
 * drives the offset and fades. The layout pass supplies `window` and `range`.
 */
#include "engine/ui/ScrollView.h"

#include "engine/base/Time.h"
#include "engine/ui/Canvas.h"

namespace ironhold {
namespace {

/// The rates, per second, at which a flung list slows and at which its speed follows the finger's.
constexpr float friction = 4;
constexpr float speedTracking = 25;
constexpr float restingSpeed = 5;
constexpr float shortestThumb = 32;

} // namespace

void ScrollView::ScrollBy(float units) {
    offset = std::clamp(offset + units, 0.0f, range);
}

void ScrollView::Reveal(const Element& element) {
    const Rect view = GetObject().Get<Element>()->ScreenRect();
    const Rect rect = element.ScreenRect();
    velocity = 0;
    // Each term is zero unless the element sticks out on that side. In a horizontal view from 0 to
    // 100, an element from 120 to 150 gives -50 pixels, which `Along` turns into a larger offset.
    ScrollBy(Along(glm::max(view.min - rect.min, Vec2{}) + glm::min(view.max - rect.max, Vec2{})));
}

float ScrollView::Along(Vec2 pixels) const {
    const Canvas* canvas = GetObject().GetInParents<Canvas>();
    return (horizontal ? -pixels.x : pixels.y) / (canvas ? canvas->PixelsPerUnit() : 1);
}

void ScrollView::OnPointerDown(const Pointer&) {
    held = true;
    velocity = 0;
}

void ScrollView::OnDrag(const Pointer& pointer) {
    const float units = Along(pointer.delta);
    draggedThisFrame += units;
    ScrollBy(units);
}

void ScrollView::OnPointerUp(const Pointer&) {
    held = false;
}

void ScrollView::OnLateFrame() {
    const float seconds = Time::Delta();
    const float dragged = std::exchange(draggedThisFrame, 0.0f);
    if (held && seconds > 0) {
        // The exponential makes smoothing independent of the frame rate. A finger resting before
        // it lifts drags 0, so the fling dies away.
        velocity = Lerp(dragged / seconds, velocity, std::exp(-speedTracking * seconds));
    } else if (std::abs(velocity) > restingSpeed) {
        ScrollBy(velocity * seconds);
        velocity *= std::exp(-friction * seconds);
    }
    PlaceThumb();
}

void ScrollView::PlaceThumb() {
    if (!thumb)
        return;
    thumb->GetObject().SetActive(CanScroll());
    if (!CanScroll())
        return;
    const int axis = horizontal ? 0 : 1;
    // A window of 300 with a range of 600 shows a third of the content, so the thumb is 100 long.
    thumb->size[axis] = std::max(window * window / (window + range), shortestThumb);
    thumb->anchoredPosition[axis] = (window - thumb->size[axis]) * Clamp01(offset / range) * (horizontal ? 1 : -1);
}

} // namespace ironhold
