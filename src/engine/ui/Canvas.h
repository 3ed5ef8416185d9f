#pragma once

#include "engine/ui/Element.h"

#include <memory>

namespace ironhold {

struct CanvasState;

/// The root of a screen of elements. It covers the display, wherever its object is in the tree: one inside another is
/// a layer of its own, untouched by the groups above it.
class Canvas : public Component {
public:
    Canvas();
    ~Canvas() override;

    /// The canvas is scaled until this just fits, so it is never smaller: at the default, 4:3 gives 1280 by 960 units
    /// and 21:9 gives 1680 by 720.
    Vec2 referenceResolution{1280, 720};
    /// Higher is drawn later and touched first. Of two equals the newer is on top.
    int sortOrder = 0;

    float PixelsPerUnit() const;

    /// How often it has been laid out, and its geometry put together.
    int LayoutCount() const;
    int PaintCount() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Element;
    friend class UiSystem;

    /// Brings the layout up to date, counting `wanted` and its ancestors as active.
    CanvasState& Refresh(const Element* wanted = nullptr);

    std::unique_ptr<CanvasState> state;
};

/// Fades or locks everything from its element down. While it is hidden or locked, touches pass through.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;

    Tween& FadeTo(float toAlpha, float seconds);
};

} // namespace ironhold
