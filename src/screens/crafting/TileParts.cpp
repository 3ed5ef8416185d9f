/*
 * Supplies the button and the count badge of a craft tile's faces, and scrolls a list sideways to
 * a tile that has grown.
 */
#include "screens/crafting/TileParts.h"

namespace ironhold::TileParts {
namespace {

constexpr float buttonHeight = 56;
constexpr float badgeDiameter = 34;
constexpr float iconSize = 32;
constexpr float slideSeconds = 0.25f;

} // namespace

Ui FaceButton(const Ui& row, std::string_view text, std::string_view icon) {
    const Ui button = row.PlainButton(text, icon).Height(buttonHeight).Padding(12, 4).Spacing(4).FontSize(26).Grow();
    // Relies on the icon being the button's first child.
    Ui{*button.GetObject().Children().front()}.Size(iconSize, iconSize);
    // Lets the button become narrower than its content, so that a long text doesn't push its
    // neighbours aside.
    button.Get<Element>().minSize.x = 0;
    return button;
}

Ui CountBadge(const Ui& button) {
    const Ui badge = button.Circle(Theme::Get().heading, badgeDiameter).Border(3).At(Anchor::topRight, {10, 18});
    return badge.Hidden().Heading().FontSize(24).Outlined();
}

void ShowCount(Text& badgeText, int count) {
    badgeText.text = count > 0 ? std::to_string(count) : "";
    // The text sits directly in the circle that `CountBadge` made, so its parent is the whole
    // badge.
    badgeText.GetObject().Parent()->SetActive(count > 0);
}

Routine SlideIntoView(Ref<Object> tile) {
    // Its width is known once its cards have arrived.
    co_await NextFrame{};
    ScrollView* list = tile->GetInParents<ScrollView>();
    if (!list)
        co_return;
    const Element& window = *list->GetObject().Get<Element>();
    const Rect view = window.ScreenRect();
    const Rect rect = tile->Get<Element>()->ScreenRect();
    const float pixelsPerUnit = window.GetCanvas()->PixelsPerUnit();
    const float margin = Theme::Get().spacing * pixelsPerUnit;
    // Moves by what sticks out on the right, but never so far that the left edge leaves the view.
    // With a margin of 20 and a view from 0 to 1000, a tile from 900 to 1300 moves by 320 pixels.
    // One from 400 to 1600 moves by 380 rather than 620. A tile that starts left of the view gives
    // a negative number, which scrolls back.
    const float pixels = std::min(std::max(rect.max.x + margin - view.max.x, 0.0f), rect.min.x - margin - view.min.x);
    Tween::Value(*list, list->offset, list->offset + pixels / pixelsPerUnit, slideSeconds, [list](float offset) {
        list->offset = offset;
    }).With(Ease::OutQuad);
}

} // namespace ironhold::TileParts
