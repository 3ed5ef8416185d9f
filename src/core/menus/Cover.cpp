/*
 * Draws the game's comic-book cover in layers: scenery at the back, then a printed page's frame,
 * then a page layer with the masthead. `BuildCover` returns that page for the caller to fill, and
 * `BuildSkyline` can also be used by itself.
 */
#include "core/menus/Cover.h"

#include "core/settings/SafeAreaManager.h"
#include "engine/ui/Ui.h"

namespace ironhold {
namespace {

constexpr Color sky = Color::Hex(0xF0862B);
constexpr Color sun = Color::Hex(0xFFD866);
constexpr Vec2 skylineSize{1000, 340};
constexpr float frameWidth = 14;

void BuildScenery(const Ui& screen) {
    screen.Backdrop(sky);
    screen.Circle(sun, 620).Border(0).At(Anchor::bottom, {340, 30});
    // After the sun, so that the buildings stand in front of it, and before the survivor, who
    // stands in front of both.
    BuildSkyline(screen);
    screen.Icon("cover/survivor").Size(660, 550).At(Anchor::bottom, {290, 0});
}

void BuildMasthead(const Ui& page) {
    const Theme& theme = Theme::Get();
    const Ui issue = page.Card().At(Anchor::topLeft, {36, -36}).Spacing(0).Padding(14, 10);
    issue.Icon("skull", 60);
    issue.Heading("No. 1");

    page.Title("IRONHOLD").FontSize(204).Tint(theme.accent).At(Anchor::topLeft, {156, -44}).Rotate(3);
    page.Banner("Raid. Loot. Get out alive.").FontSize(38).At(Anchor::topLeft, {210, -238}).Rotate(3);
    page.Burst(theme.light, {220, 156}).At(Anchor::topRight, {-44, -36}).Rotate(-10).Title("BANG!").Tint(theme.danger);
}

/// The paper margin and ink line of a printed page.
void BuildFrame(const Ui& screen) {
    const Theme& theme = Theme::Get();
    // Ink goes first and wider, and the paper then covers all but a rim of it `theme.border` wide
    // on the inside.
    for (const auto& [color, width] : {std::pair{theme.ink, frameWidth + theme.border}, {theme.paper, frameWidth}}) {
        // Each strip is centred on the screen's edge, so half of it falls outside. It is therefore
        // made twice as wide as what should show: 28 units of paper for a margin of 14.
        screen.Box(color).Span(Anchor::topLeft, Anchor::topRight).Height(2 * width).Pivot(Anchor::center);
        screen.Box(color).Span(Anchor::bottomLeft, Anchor::bottomRight).Height(2 * width).Pivot(Anchor::center);
        screen.Box(color).Span(Anchor::bottomLeft, Anchor::topLeft).Width(2 * width).Pivot(Anchor::center);
        screen.Box(color).Span(Anchor::bottomRight, Anchor::topRight).Width(2 * width).Pivot(Anchor::center);
    }
}

} // namespace

void BuildSkyline(const Ui& screen) {
    // The copies overlap each other and the screen's edge a little, which hides their seams.
    for (const float place : {-1.0f, 0.0f, 1.0f})
        screen.Icon("cover/skyline")
            .Size(skylineSize.x, skylineSize.y)
            .At(Anchor::bottom, {place * (skylineSize.x - 12), -2});
}

Ui BuildCover(const Ui& screen) {
    BuildScenery(screen);
    BuildFrame(screen);
    const Ui page = screen.Layer("Page");
    // Only the page carries this; scenery and frame are built on the screen itself and so run to
    // its edges.
    page.Add<SafeAreaManager>();
    BuildMasthead(page);
    return page;
}

} // namespace ironhold
