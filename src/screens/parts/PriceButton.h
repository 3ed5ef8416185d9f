#pragma once

#include "engine/scene/Object.h"
#include "items/records/ItemEnums.h"

#include <string>
#include <string_view>

namespace ironhold {

class Button;
class Image;
class Text;
class Ui;

namespace ResourceImage {
/// The name of a resource's icon. An unknown type logs an error and has none.
std::string GetResourceImage(ResourceType type);
} // namespace ResourceImage

/// The parts of a button that shows what it does, in light letters, and beside or below that a price on a tag.
struct PriceButton {
    enum class Shape { Wide, Slim, Stacked };

    Ref<Button> button;
    Ref<Text> header;
    Ref<Object> tag;
    /// A hidden plus sign, for a button that pays instead of charging.
    Ref<Object> gainSign;
    Ref<Text> amount;
    Ref<Image> icon;

    static PriceButton Build(const Ui& parent, std::string_view header, ResourceType resource,
                             Shape shape = Shape::Wide);
    /// The element of the whole button.
    Ui Whole() const;

    /// Locks the button and reddens the amount unless the price can be paid.
    static void ShowPrice(Button& button, Text& amount, int price, bool affordable);
};

} // namespace ironhold
