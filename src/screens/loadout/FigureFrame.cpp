/*
 * Builds a bordered panel with beams, a strip of ground and an image that stays transparent until
 * it is given a figure.
 */
#include "screens/loadout/FigureFrame.h"

namespace ironhold {
namespace {

constexpr Color beams = Color::Hex(0x49B4E8);
constexpr Color ground = Color::Hex(0x2F7FB5);
/// As a share of the frame's height.
constexpr float horizon = 0.16f;

} // namespace

Ui BuildFigureFrame(const Ui& parent) {
    const Theme& theme = Theme::Get();
    const Ui frame = parent.Box(theme.ink).Named("Figure");
    const Ui inside = frame.Backdrop(beams).Fill(theme.border);
    // The ground covers the lowest 16 percent: 80 units of an inside that is 500 high.
    inside.Box(ground).Span(Anchor::bottomLeft, {1, horizon});
    inside.Picture({}).Fill(theme.border).Alpha(0);
    return frame;
}

} // namespace ironhold
