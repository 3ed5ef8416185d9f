#pragma once

#include "engine/ui/Element.h"
#include "engine/ui/PointerHandler.h"

namespace ironhold {

/// A window on its child `content`, which a drag or the wheel moves. It clips what is outside, and takes over a
/// drag that began on a button inside it.
class ScrollView : public Component, public PointerHandler {
public:
    Ref<Element> content;
    /// A child that shows where the window is, if there is more to see.
    Ref<Element> thumb;
    bool horizontal = false;
    /// How far the content has moved from its top or left end. Layout keeps it within range.
    float offset = 0;

    bool CanScroll() const { return range > 0; }
    void ScrollBy(float units);
    /// Moves as little as brings a descendant into view.
    void Reveal(const Element& element);

    void OnLateFrame() override;
    void OnDisable() override { velocity = 0; }
    void OnPointerDown(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;

private:
    friend class LayoutPass;

    /// A movement on screen as a change of offset.
    float Along(Vec2 pixels) const;
    void PlaceThumb();

    float window = 0;
    float range = 0;
    float velocity = 0;
    float draggedThisFrame = 0;
    bool held = false;
};

} // namespace ironhold
