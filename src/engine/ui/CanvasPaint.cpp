#include "engine/ui/CanvasState.h"
#include "engine/ui/Control.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Stamp.h"

namespace ironhold {
namespace {

enum class Mood { Plain, Pressed, Selected, Locked };

constexpr Vec2 pressedShift{2.5f, -2.5f};
constexpr Color pressedTint{0.86f, 0.8f, 0.76f};
constexpr float selectedBrightness = 1.1f;
constexpr Color lockedGrey{0.56f, 0.54f, 0.56f};
constexpr float lockedWash = 0.5f;
constexpr float lockedPictureAlpha = 0.45f;
constexpr float coloredTextChroma = 0.4f;
/// How far shadows and outlines may reach beyond an element, in reference units.
constexpr float overhang = 24;

/// Coloured letters keep their colour on a locked control, where they say why it is locked.
bool IsColoredText(const Graphic* graphic) {
    if (!graphic || graphic->TintsEverything())
        return false;
    const auto [least, most] = std::minmax({graphic->color.r, graphic->color.g, graphic->color.b});
    return most - least > coloredTextChroma;
}

Mood MoodOf(const CanvasNode& node) {
    const Control* control = node.owner;
    if (!control)
        return Mood::Plain;
    if (!control->IsUsable())
        return IsColoredText(node.graphic) ? Mood::Plain : Mood::Locked;
    return control->IsPressed() ? Mood::Pressed : control->IsSelected() ? Mood::Selected : Mood::Plain;
}

Color InMood(Color color, Mood mood, Fill fill) {
    if (mood == Mood::Pressed)
        return color * pressedTint;
    if (mood == Mood::Selected)
        return color * Color{selectedBrightness, selectedBrightness, selectedBrightness};
    if (mood == Mood::Plain)
        return color;
    if (fill == Fill::Picture)
        return color.WithAlpha(color.a * lockedPictureAlpha);
    const float light = (color.r + color.g + color.b) / 3;
    return Lerp(Color{light, light, light}, lockedGrey, lockedWash).WithAlpha(color.a);
}

bool IsSeen(const CanvasNode& node, float pixelsPerUnit) {
    if (!node.graphic || !node.graphic->IsEnabled() || node.alpha * node.graphic->color.a <= 0)
        return false;
    const Rect rect = node.ScreenRect();
    const float margin = overhang * pixelsPerUnit;
    return glm::all(glm::lessThan(rect.min - margin, node.clip.max)) &&
           glm::all(glm::greaterThan(rect.max + margin, node.clip.min));
}

} // namespace

void CanvasState::Paint() {
    pieces.resize(nodes.size());
    Fingerprint picture = Fingerprint{}.Add(pixelsPerUnit);
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const CanvasNode& node = nodes[i];
        Piece& piece = pieces[i];
        piece.seen = IsSeen(node, pixelsPerUnit);
        if (!piece.seen)
            continue;
        node.graphic->GetDrawing(node.size, pixelsPerUnit);
        // The drawing's own digest names the graphic, its size and the scale.
        piece.look = Fingerprint{}.Add(node.graphic->DrawingFingerprint(), node.graphic->color, node.alpha,
                                       MoodOf(node), node.toScreen.axes[0], node.toScreen.axes[1], node.toScreen.origin,
                                       node.clip.min, node.clip.max, node.clip == nodes[0].clip);
        picture.Add(piece.look);
    }
    if (!painted.Update(picture))
        return;

    // Only the nodes that look otherwise are stamped again; the others add what they added last time.
    ++paintCount;
    drawList.Clear();
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        Piece& piece = pieces[i];
        if (!piece.seen)
            continue;
        if (piece.stamped.Update(piece.look))
            StampPiece(nodes[i], piece.drawList);
        drawList.Append(piece.drawList);
    }
}

void CanvasState::StampPiece(const CanvasNode& node, DrawList& piece) {
    Graphic& graphic = *node.graphic;
    const Color tint = graphic.color.WithAlpha(graphic.color.a * node.alpha);
    const bool tintsEverything = graphic.TintsEverything();
    const Mood mood = MoodOf(node);
    const Vec2 shift = mood == Mood::Pressed ? pressedShift * pixelsPerUnit : Vec2{};

    piece.Clear();
    piece.SetClip(node.clip == nodes[0].clip ? std::nullopt : std::optional{node.clip});
    Stamp(piece, graphic.GetDrawing(node.size, pixelsPerUnit), scratch, [&](DrawVertex& vertex) {
        vertex.position = {node.toScreen.Apply(Vec2{vertex.position}) + shift, 0};
        vertex.color = Color32::From(InMood(Tinted(vertex, tint, tintsEverything), mood, vertex.fill));
    });
}

} // namespace ironhold
