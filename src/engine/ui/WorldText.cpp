/*
 * Draws text that stands in the world, by setting it once around its own origin, keeping that
 * drawing, and stamping it through the object's transform at each draw.
 */
#include "engine/ui/WorldText.h"

#include "engine/ui/Stamp.h"
#include "engine/ui/Typesetter.h"

namespace ironhold {
namespace {

constexpr float defaultFontSize = 0.5f;
constexpr float defaultOutline = 0.08f;

} // namespace

WorldText::WorldText() {
    typeface = Typeface::Title;
    fontSize = defaultFontSize;
    outline = defaultOutline;
}

Bounds WorldText::WorldBounds() const {
    if (text.empty() || color.a <= 0)
        return {};
    // No byte of text is wider than an em, which spares setting it just to cull it.
    const float extent = size.x > 0 ? glm::length(size) : fontSize * static_cast<float>(text.size() + 1);
    const Transform world = GetObject().WorldTransform();
    // Reaching equally far in all directions keeps the bounds valid however the text is turned.
    // Five bytes at size 0.5 without a box give 0.5 × 6 = 3, or 6 at scale 2.
    const float reach = extent * std::max(std::abs(world.scale.x), std::abs(world.scale.y));
    return {world.position - reach, world.position + reach};
}

void WorldText::Draw(DrawList& list, const Viewpoint& viewpoint) {
    Fingerprint look = Fingerprint{}.Add(size);
    DescribeSetting(look);
    DescribeInk(look);
    if (drawn.Update(look)) {
        drawing.Clear();
        Typesetter& setter = Typesetter::For(*this);
        // Without both a width and a height there is nothing to fit into, so the scale stays 1.
        setter.Draw(drawing, {-size / 2.0f, size / 2.0f}, size.x > 0 && size.y > 0 ? setter.Fit(size) : 1);
    }

    Transform world = GetObject().WorldTransform();
    // Only the object's roll survives; the camera decides the rest. `world` is a copy, so the
    // object itself is not turned.
    if (facesCamera)
        world.rotation =
            LookRotation(viewpoint.forward, viewpoint.up) * AngleAxis(ToEuler(world.rotation).z, Axis::forward);
    Stamp(list, drawing, scratch, [&](DrawVertex& vertex) {
        vertex.position = world.Apply(vertex.position);
        vertex.color = Color32::From(Tinted(vertex, color, false));
    });
}

} // namespace ironhold
