#pragma once

#include "engine/scene/Object.h"
#include "items/records/ItemData.h"

#include <string_view>

namespace ironhold {

class Button;
class GunKind;
class ICraftable;
class Image;
class Text;
class Ui;
struct ColonistData;

namespace ResourceImage {
/// The name of a resource's icon. An unknown type logs an error and has none.
std::string GetResourceImage(ResourceType type);
} // namespace ResourceImage

/// The parts of a button that shows what it does, in light letters, and beside or below that a price on a tag.
struct PriceButton {
    enum class Shape { Wide, Stacked };

    Ref<Button> button;
    Ref<Text> header;
    Ref<Object> tag;
    Ref<Text> amount;
    Ref<Image> icon;

    static PriceButton Build(const Ui& parent, std::string_view header, ResourceType resource,
                             Shape shape = Shape::Wide);
    /// Locks the button and reddens the amount unless the price can be paid.
    static void ShowPrice(Button& button, Text& amount, int price, bool affordable);
};

/// A button with a price, which shows whether that can be paid. It sits on the same element as its `craftButton`.
class CraftButton : public Component {
public:
    Ref<Button> craftButton;
    Ref<Text> headerText;
    Ref<Text> resourceAmountText;
    Ref<Image> resourceImage;
    Ref<Text> fullText;
    Ref<Text> craftingText;

    /// 64 units high, and as wide as its column unless given a width (260 or more). `full` stands in for `header` when
    /// there is no room for the item, or nothing to heal.
    static Ui Build(const Ui& parent, std::string_view header, std::string_view full, ResourceType resource);

    virtual void UpdateCraftButton(const ICraftable& item);
    void UpdateRecruitButton();
    void UpdateHealButton(const ColonistData& colonist);
    /// The busy state, until the next update.
    void Crafting();

protected:
    void Wire(const PriceButton& parts);
    /// As `PriceButton::ShowPrice`, and reddens the header too.
    void ShowPrice(int price, bool affordable);

private:
    void ShowOffer(int price, bool hasRoom, bool affordable);
};

class MagCraftButton : public CraftButton {
public:
    static constexpr const char* craftStr = "Craft Mag";
    static constexpr const char* fullStr = "Mags Full";

    static Ui Build(const Ui& parent);

    void UpdateCraftButton(const ICraftable& item) override;
};

class GunUpgradeButton : public CraftButton {
public:
    static constexpr const char* stockStr = "Stock ";
    static constexpr const char* sightStr = "Sight ";
    static constexpr const char* tierStr = "Tier ";
    static constexpr const char* maxStr = "Max";

    Ref<Object> resourceAmountHolder;

    static Ui Build(const Ui& parent);

    void UpdateUpgradeButton(const GunKind& inventoryGun, const GunData& gun, GunUpgradeType upgradeType);
};

} // namespace ironhold
