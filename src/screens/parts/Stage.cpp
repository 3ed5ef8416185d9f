/*
 * Builds the framed panels that items and figures are shown on. The frame is the ink box itself,
 * left visible where the beams are inset by `frameWidth`.
 */
#include "screens/parts/Stage.h"

namespace ironhold {
namespace {

constexpr float frameWidth = 3;
constexpr Color figureBeams = Color::Hex(0x49B4E8);
constexpr Color floorColor = Color::Hex(0x2F7FB5);
/// As a share of the stage's height.
constexpr float horizon = 0.16f;

} // namespace

Ui BuildStage(const Ui& parent, Color beams) {
    const Ui frame = parent.Box(Theme::Get().ink).Named("Stage");
    // Not touchable, so that the beams take no taps from a card that is a button as a whole.
    frame.Backdrop(beams).Fill(frameWidth).Touchable(false);
    return frame;
}

Ui BuildFigureStage(const Ui& parent) {
    const Ui stage = BuildStage(parent, figureBeams);
    const Ui inside = stage.Child().Fill(frameWidth);
    // The floor covers the full width and 0.16 of the height, or 32 units of an inside 200 high.
    inside.Box(floorColor).Span(Anchor::bottomLeft, {1, horizon});
    inside.Picture({}).Fill(frameWidth).Alpha(0);
    return stage;
}

} // namespace ironhold
