#include "screens/crafting/CraftButton.h"

#include "colony/ColonyManager.h"
#include "core/util/Colors.h"
#include "engine/ui/Ui.h"
#include "items/inventory/InventoryManager.h"

namespace ironhold {
namespace {

constexpr Color white{1, 1, 1, 1};
constexpr Color black{0, 0, 0, 1};
/// In ems. Light red needs ink round it to read on the tag.
constexpr float unaffordableOutline = 0.065f;

struct Proportions {
    float height;
    float headerSize;
    float tagHeight;
};

constexpr Proportions wide{64, 38, 42};
constexpr Proportions stacked{72, 26, 30};

/// A text that takes the header's place, in its look.
Ui StandIn(const Text& header, std::string_view text) {
    return Ui{*header.GetObject().Parent()}.Heading(text).FontSize(header.fontSize).Outlined().Hidden();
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
    const Proportions& size = shape == Shape::Wide ? wide : stacked;
    const Ui button = parent.Button(header).Height(size.height).Padding(20, 4);
    button.Get<Text>().GetObject().DestroyNow();
    if (shape == Shape::Stacked)
        button.AsColumn().Spacing(0).Padding(14, 4).Slant(8);

    const Ui words = button.Row().Named("Words").Grow(shape == Shape::Wide ? 1 : 0);
    const Ui holder = button.Row().Named("Price").Height(size.tagHeight);
    const Ui tag = holder.Plate().Face(Theme::Get().card).Border(2).Slant(6).Spacing(3).Padding(10, 0);
    return {.button = button,
            .header = words.Heading(header).FontSize(size.headerSize).Outlined(white),
            .tag = holder,
            .amount = tag.Heading().FontSize(size.tagHeight - 6).Tint(black),
            .icon = tag.Icon(ResourceImage::GetResourceImage(resource), size.tagHeight - 6)};
}

void PriceButton::ShowPrice(Button& button, Text& amount, int price, bool affordable) {
    button.interactable = affordable;
    amount.text = std::to_string(price);
    amount.color = affordable ? black : Colors::disabledColor;
    amount.outline = affordable ? 0 : unaffordableOutline;
}

// Crafting, recruiting and healing

Ui CraftButton::Build(const Ui& parent, std::string_view header, std::string_view full, ResourceType resource) {
    const PriceButton parts = PriceButton::Build(parent, header, resource);
    const Ui button{parts.button->GetObject()};
    auto& craft = button.Add<CraftButton>();
    craft.Wire(parts);
    craft.fullText = StandIn(*parts.header, full);
    craft.craftingText = StandIn(*parts.header, "Crafting...");
    return button;
}

void CraftButton::Wire(const PriceButton& parts) {
    craftButton = parts.button;
    headerText = parts.header;
    resourceAmountText = parts.amount;
    resourceImage = parts.icon;
}

void CraftButton::UpdateCraftButton(const ICraftable& item) {
    resourceImage->sprite = ResourceImage::GetResourceImage(item.GetResourceType());
    ShowOffer(item.GetCraftCost(), item.HasSlots(), item.HasResources());
}

void CraftButton::UpdateRecruitButton() {
    const int cost = ColonyManager::GetRecruitCost();
    ShowOffer(cost, true, InventoryManager::HasColonyResources(cost));
}

void CraftButton::UpdateHealButton(const ColonistData& colonist) {
    const int cost = ColonyManager::GetColonistHealAmount(colonist);
    ShowOffer(cost, !colonist.IsFullHealth(), InventoryManager::HasColonyResources(cost));
}

void CraftButton::Crafting() {
    craftButton->interactable = false;
    headerText->text = "Craft";
    headerText->GetObject().SetActive(false);
    fullText->GetObject().SetActive(false);
    craftingText->GetObject().SetActive(true);
}

void CraftButton::ShowOffer(int price, bool hasRoom, bool affordable) {
    ShowPrice(price, affordable || !hasRoom);
    craftButton->interactable = hasRoom && affordable;
    headerText->GetObject().SetActive(hasRoom);
    fullText->GetObject().SetActive(!hasRoom);
    craftingText->GetObject().SetActive(false);
}

void CraftButton::ShowPrice(int price, bool affordable) {
    PriceButton::ShowPrice(*craftButton, *resourceAmountText, price, affordable);
    headerText->color = affordable ? white : Colors::disabledColor;
}

// Magazines

Ui MagCraftButton::Build(const Ui& parent) {
    const PriceButton parts = PriceButton::Build(parent, craftStr, ResourceType::Weapon);
    const Ui button{parts.button->GetObject()};
    button.Add<MagCraftButton>().Wire(parts);
    return button;
}

void MagCraftButton::UpdateCraftButton(const ICraftable& item) {
    const auto* gun = dynamic_cast<const GunKind*>(&item);
    if (!gun)
        return Log::Error("Incorrect type crafting magazine");
    const bool hasRoom = gun->HasMagazineSlots();
    PriceButton::ShowPrice(*craftButton, *resourceAmountText, gun->GetMagazineCraftAmount(),
                           gun->HasMagazineCraftAmount() || !hasRoom);
    craftButton->interactable &= hasRoom;
    headerText->text = hasRoom ? craftStr : fullStr;
}

// Upgrades

Ui GunUpgradeButton::Build(const Ui& parent) {
    const PriceButton parts = PriceButton::Build(parent, "Upgrade", ResourceType::Weapon, PriceButton::Shape::Stacked);
    const Ui button{parts.button->GetObject()};
    auto& upgrade = button.Add<GunUpgradeButton>();
    upgrade.Wire(parts);
    upgrade.resourceAmountHolder = parts.tag;
    return button;
}

void GunUpgradeButton::UpdateUpgradeButton(const GunKind& inventoryGun, const GunData& gun,
                                           GunUpgradeType upgradeType) {
    const bool isStock = upgradeType == GunUpgradeType::Stock;
    const char* part = isStock ? stockStr : sightStr;
    const int nextTier = (isStock ? gun.stockTier : gun.sightTier) + 1;
    const bool hasUpgrade = inventoryGun.HasUpgrade(gun, upgradeType);

    headerText->text = hasUpgrade ? fmt::format("{}{}{}", part, tierStr, nextTier) : fmt::format("{}{}", part, maxStr);
    ShowPrice(inventoryGun.GetNextUpgradeAmount(gun, upgradeType),
              inventoryGun.CanUpgrade(gun, upgradeType) || !hasUpgrade);
    craftButton->interactable &= hasUpgrade;
    resourceAmountHolder->SetActive(hasUpgrade);
}

} // namespace ironhold
