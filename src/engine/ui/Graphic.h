#pragma once

#include "engine/ui/Element.h"
#include "engine/ui/Fingerprint.h"

#include <memory>

namespace ironhold {

class DrawList;

/// What an element shows; it has one at most. Disabling the component hides it and leaves the children.
class Graphic : public Component {
public:
    Graphic();
    ~Graphic() override;

    Color color;
    /// Takes touches, even when it is transparent, and keeps them from whatever is behind.
    bool raycastTarget = false;

    Tween& FadeTo(float alpha, float seconds);

    /// The size that it would like when it may be `maxWidth` wide.
    virtual Vec2 ContentSize(float maxWidth);
    /// Adds whatever `ContentSize` depends on.
    virtual void DescribeContent(Fingerprint&) const {}
    /// Its triangles in a rectangle of `size` at the origin, before `color`. They are kept until something changes.
    const DrawList& GetDrawing(Vec2 size, float pixelsPerUnit);
    /// Changes whenever those triangles do.
    Fingerprint DrawingFingerprint() const { return drawn; }
    /// When false, all but the faces of letters take only the alpha of `color`.
    virtual bool TintsEverything() const { return true; }

private:
    /// Adds whatever else `Draw` depends on.
    virtual void DescribeLook(Fingerprint& look) const = 0;
    virtual void Draw(DrawList& list, Vec2 size, float pixelsPerUnit) = 0;

    std::unique_ptr<DrawList> drawing;
    Fingerprint drawn;
};

} // namespace ironhold
