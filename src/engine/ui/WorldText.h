#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/ui/TextBlock.h"

namespace ironhold {

/// Text in the world, its font size in metres. It lies in its object's xy plane, aligned to the origin, and reads
/// rightly for someone who looks along the object's forward direction. It starts as an outlined title.
class WorldText : public ShapeRenderer, public TextBlock {
public:
    WorldText();

    Color color;
    /// Turns to each camera that draws it, keeping only its object's roll.
    bool facesCamera = false;
    /// When set, the text wraps or shrinks into a rectangle of this size around the origin.
    Vec2 size;

    Bounds WorldBounds() const override;
    void Draw(DrawList& list, const Viewpoint& viewpoint) override;

private:
    DrawList drawing;
    Fingerprint drawn;
    std::vector<DrawVertex> scratch;
};

} // namespace ironhold
