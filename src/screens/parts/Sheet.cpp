/*
 * Builds hidden pages with a back button and a title, and the strip at the foot of a card. Both
 * kinds of page come from the local `Build`. An overlay then fills its parent and gets a `PopUp`,
 * while a drawer is left to the row that holds it.
 */
#include "screens/parts/Sheet.h"

#include "screens/parts/PopUp.h"

namespace ironhold {
namespace {

constexpr float headerHeight = 56;
constexpr float halftone = 0.2f;

Sheet Build(const Ui& parent, std::string_view name, bool labelled) {
    const Theme& theme = Theme::Get();
    const Ui whole = parent.Card().Named(name).Face(theme.well).Padding(14, 10).Align(Anchor::topLeft).Hidden();
    whole.Get<Image>().style.halftone = halftone;
    const Ui header = whole.Row().Height(headerHeight).Align(Anchor::left);
    const Ui back = labelled ? header.Button("Back", "back") : header.IconButton("back", headerHeight);
    // Must follow the order of `Sheet`'s members: all four are of type `Ui`, so a swapped pair
    // would still compile.
    return {whole, header, back.Height(headerHeight).Face(theme.plain).GoesBack(), header.Heading().FontSize(38)};
}

} // namespace

Sheet Sheet::BuildOverlay(const Ui& parent, std::string_view name) {
    const Sheet sheet = Build(parent, name, true);
    sheet.whole.Fill().Add<PopUp>();
    return sheet;
}

Sheet Sheet::BuildDrawer(const Ui& row, std::string_view name) {
    return Build(row, name, false);
}

Ui BuildChoiceStrip(const Ui& card, std::string_view text) {
    const Ui strip = card.Plate().Face(Theme::Get().accent).Height(44).Align(Anchor::center);
    strip.Heading(text).FontSize(30);
    return strip;
}

} // namespace ironhold
