/*
 * Writes outline settings into the material of each renderer on or below a component's object,
 * once, when the component is created. A renderer added later keeps its material's own values. One
 * component sets colour, widths and extrusion; the other sets the extrusion alone.
 */
#include "core/rendering/Outlines.h"

#include "engine/render/Renderer.h"

namespace ironhold {
namespace {

constexpr Color armorOutlineColor{0, 2, 0, 1};
constexpr float armorOutlineWidth = 18;
constexpr float armorFarOutlineWidth = 24;
constexpr int extrudeWithoutGaps = 1;

} // namespace

void ArmorOutline::OnCreate() {
    for (Renderer* renderer : GetObject().GetAllInChildren<Renderer>()) {
        Material& material = renderer->GetMaterial();
        material.SetColor("_OutlineColor", armorOutlineColor);
        material.SetFloat("_OutlineWidth", armorOutlineWidth);
        material.SetFloat("_FarDistanceMaxWidth", armorFarOutlineWidth);
        material.SetInt("_OutlineExtrudeMethod", extrudeWithoutGaps);
    }
}

void OriginOutline::OnCreate() {
    for (Renderer* renderer : GetObject().GetAllInChildren<Renderer>())
        renderer->GetMaterial().SetInt("_OutlineExtrudeMethod", extrudeWithoutGaps);
}

} // namespace ironhold
