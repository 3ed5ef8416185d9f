#pragma once

#include "items/records/ItemData.h"
#include "screens/parts/PriceButton.h"

namespace ironhold {

class GunKind;
class ICraftable;
struct ColonistData;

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

    static Ui Build(const Ui& parent, PriceButton::Shape shape);

    void UpdateUpgradeButton(const GunKind& inventoryGun, const GunData& gun, GunUpgradeType upgradeType);
};

} // namespace ironhold
