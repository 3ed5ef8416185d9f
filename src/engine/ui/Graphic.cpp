/*
 * Keeps a graphic's triangles and redraws them only when the digest of their inputs changes.
 * Whatever a subclass draws from but does not describe leaves the old triangles in place.
 */
#include "engine/ui/Graphic.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Tween.h"

namespace ironhold {

Graphic::Graphic() = default;

Graphic::~Graphic() = default;

Tween& Graphic::FadeTo(float alpha, float seconds) {
    return Tween::Property(
        *this, alpha, seconds, [this] { return color.a; }, [this](float value) { color.a = value; });
}

Vec2 Graphic::ContentSize(float) {
    return {};
}

const DrawList& Graphic::GetDrawing(Vec2 size, float pixelsPerUnit) {
    if (!drawing)
        drawing = std::make_unique<DrawList>();
    Fingerprint look = Fingerprint{}.Add(InstanceId(), size, pixelsPerUnit);
    DescribeContent(look);
    DescribeLook(look);
    if (drawn.Update(look)) {
        drawing->Clear();
        // An empty rectangle leaves the list clear until the digest changes again.
        if (size.x > 0 && size.y > 0)
            Draw(*drawing, size, pixelsPerUnit);
    }
    return *drawing;
}

} // namespace ironhold
