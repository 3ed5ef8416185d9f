#pragma once

#include "engine/render/Renderer.h"

#include <vector>

namespace ironhold {

/// A ribbon along the way that its object has lately come. It starts anew whenever it is enabled, and records nothing
/// without a device.
class TrailRenderer : public ShapeRenderer {
public:
    /// Seconds that each part of the ribbon lasts.
    float time = 0.3f;
    /// At the object and at the tail, in metres times the object's x scale.
    float startWidth = 0.1f;
    float endWidth = 0;
    Color startColor;
    Color endColor{1, 1, 1, 0};
    /// Unless 0, the whole ribbon fades out over this many seconds from its material's "_StartTime".
    float fadeSeconds = 0;

    /// Forgets the way so far: for an object that has been put somewhere else.
    void Clear();

    void OnCreate() override;
    void OnEnable() override;
    void OnLateFrame() override;
    Bounds WorldBounds() const override;
    void Draw(DrawList& list, const Viewpoint& viewpoint) override;

private:
    struct Point {
        Vec3 position;
        double time = 0;
    };

    std::vector<Point> points; // The oldest first; the last follows the object.
};

} // namespace ironhold
