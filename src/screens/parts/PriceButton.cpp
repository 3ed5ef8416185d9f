/*
 * Builds a button out of a header and a price tag, and restyles it as the price becomes payable or
 * not. The shape picks the measures in `ProportionsOf`, and decides whether the tag stands beside
 * the header or below it. `Build` hands back the parts, while `ShowPrice` is static and takes just
 * the button and the amount, so a screen need not keep the whole `PriceButton`.
 */
#include "screens/parts/PriceButton.h"

#include "core/util/Colors.h"
#include "engine/base/Log.h"
#include "engine/ui/Ui.h"

namespace ironhold {
namespace {

/// In ems. Light red needs ink round it to read on the tag.
constexpr float unaffordableOutline = 0.065f;

struct Proportions {
    float height;
    float padding;
    float headerSize;
    // The tag's letters and icon are 6 smaller than this: 36 on the wide shape's tag of 42.
    float tagHeight;
};

constexpr Proportions ProportionsOf(PriceButton::Shape shape) {
    switch (shape) {
    case PriceButton::Shape::Slim: return {54, 14, 30, 34};
    case PriceButton::Shape::Stacked: return {72, 14, 28, 30};
    default: return {64, 20, 38, 42};
    }
}

} // namespace

std::string ResourceImage::GetResourceImage(ResourceType type) {
    switch (type) {
    case ResourceType::Weapon: return "WeaponResources";
    case ResourceType::Colony: return "ColonyResources";
    }
    Log::Error("Not a valid Resource type for image");
    return {};
}

PriceButton PriceButton::Build(const Ui& parent, std::string_view header, ResourceType resource, Shape shape) {
    const Proportions size = ProportionsOf(shape);
    const Ui button = parent.Button(header).Height(size.height).Padding(size.padding, 4);
    // The button comes with a text of its own, which goes at once because `words` below shows the
    // header in another size and with an outline.
    button.Get<Text>().GetObject().DestroyNow();
    if (shape == Shape::Stacked)
        button.AsColumn().Spacing(0).Slant(8);

    // In a row the header takes the width that the tag leaves. In a stack it must not grow.
    const Ui words = button.Row().Named("Words").Grow(shape == Shape::Stacked ? 0 : 1);
    // This outer row is what the result calls `tag`, so hiding it hides the plate, the amount and
    // the icon together.
    const Ui holder = button.Row().Named("Price").Height(size.tagHeight);
    const Ui tag = holder.Plate().Face(Theme::Get().card).Border(2).Slant(6).Spacing(3).Padding(10, 0);
    return {.button = button,
            .header = words.Heading(header).FontSize(size.headerSize).Outlined(Colors::white),
            .tag = holder,
            .gainSign = tag.Heading("+").FontSize(size.tagHeight - 6).Hidden(),
            .amount = tag.Heading().FontSize(size.tagHeight - 6).Tint(Colors::black),
            .icon = tag.Icon(ResourceImage::GetResourceImage(resource), size.tagHeight - 6)};
}

Ui PriceButton::Whole() const {
    return Ui{button->GetObject()};
}

// Sets every property in both cases, so the same button can go back and forth between payable and
// locked as the player's resources change.
void PriceButton::ShowPrice(Button& button, Text& amount, int price, bool affordable) {
    button.interactable = affordable;
    amount.text = std::to_string(price);
    amount.color = affordable ? Colors::black : Colors::disabledColor;
    amount.outline = affordable ? 0 : unaffordableOutline;
}

} // namespace ironhold
