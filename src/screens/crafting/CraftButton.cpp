/*
 * Keeps a priced button in step with what it sells: items, recruits, healing, magazines or gun
 * upgrades. Each Build lays out a PriceButton, adds its component to the same element and has Wire
 * copy the part references into it. An update method then works out price, room and means, and
 * sets the labels and whether the button can be pressed. Nothing here listens for events, so the
 * owner must call an update when stock or resources change.
 */
#include "screens/crafting/CraftButton.h"

#include "colony/ColonyManager.h"
#include "core/util/Colors.h"
#include "engine/ui/Ui.h"
#include "items/inventory/InventoryManager.h"

namespace ironhold {
namespace {

/// A text that takes the header's place, in its look.
Ui StandIn(const Text& header, std::string_view text) {
    // Goes under the header's own parent, so that it lands in the same part of the button.
    return Ui{*header.GetObject().Parent()}.Heading(text).FontSize(header.fontSize).Outlined().Hidden();
}

} // namespace

// Crafting, recruiting and healing

Ui CraftButton::Build(const Ui& parent, std::string_view header, std::string_view full, ResourceType resource) {
    const PriceButton parts = PriceButton::Build(parent, header, resource);
    const Ui button = parts.Whole();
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
    // Items can differ in the resource they cost, so the icon follows the item; recruiting and
    // healing keep the icon from Build.
    resourceImage->sprite = ResourceImage::GetResourceImage(item.GetResourceType());
    ShowOffer(item.GetCraftCost(), item.HasSlots(), item.HasResources());
}

void CraftButton::UpdateRecruitButton() {
    const int cost = ColonyManager::GetRecruitCost();
    // Room is passed as true, so the full text never replaces the header here.
    ShowOffer(cost, true, InventoryManager::HasColonyResources(cost));
}

void CraftButton::UpdateHealButton(const ColonistData& colonist) {
    const int cost = ColonyManager::GetColonistHealAmount(colonist);
    // Full health counts as having no room, which brings up the full text.
    ShowOffer(cost, !colonist.IsFullHealth(), InventoryManager::HasColonyResources(cost));
}

// Lasts only until ShowOffer runs again, so the caller must hold back its updates meanwhile, as
// CraftingItem does with its `crafting` flag.
void CraftButton::Crafting() {
    craftButton->interactable = false;
    headerText->text = "Craft";
    headerText->GetObject().SetActive(false);
    fullText->GetObject().SetActive(false);
    craftingText->GetObject().SetActive(true);
}

// Leaves exactly one of the three texts showing: the header with room, the full text without, and
// never the crafting text.
void CraftButton::ShowOffer(int price, bool hasRoom, bool affordable) {
    // With neither room nor resources, the price still shows as affordable while the button locks,
    // so the full text alone gives the reason.
    ShowPrice(price, affordable || !hasRoom);
    craftButton->interactable = hasRoom && affordable;
    headerText->GetObject().SetActive(hasRoom);
    fullText->GetObject().SetActive(!hasRoom);
    craftingText->GetObject().SetActive(false);
}

void CraftButton::ShowPrice(int price, bool affordable) {
    PriceButton::ShowPrice(*craftButton, *resourceAmountText, price, affordable);
    headerText->color = affordable ? Colors::white : Colors::disabledColor;
}

// Magazines

Ui MagCraftButton::Build(const Ui& parent) {
    const PriceButton parts = PriceButton::Build(parent, craftStr, ResourceType::Weapon);
    const Ui button = parts.Whole();
    // Leaves fullText and craftingText unset, as this button rewords its header instead.
    button.Add<MagCraftButton>().Wire(parts);
    return button;
}

void MagCraftButton::UpdateCraftButton(const ICraftable& item) {
    // Magazines belong to gun kinds; for any other item the button stays as it was.
    const auto* gun = dynamic_cast<const GunKind*>(&item);
    if (!gun)
        return Log::Error("Incorrect type crafting magazine");
    const bool hasRoom = gun->HasMagazineSlots();
    PriceButton::ShowPrice(*craftButton, *resourceAmountText, gun->GetMagazineCraftAmount(),
                           gun->HasMagazineCraftAmount() || !hasRoom);
    // Can only lock the button further, never unlock what ShowPrice has locked.
    craftButton->interactable &= hasRoom;
    headerText->text = hasRoom ? craftStr : fullStr;
}

// Upgrades

Ui GunUpgradeButton::Build(const Ui& parent, PriceButton::Shape shape) {
    const PriceButton parts = PriceButton::Build(parent, "Upgrade", ResourceType::Weapon, shape);
    const Ui button = parts.Whole();
    auto& upgrade = button.Add<GunUpgradeButton>();
    upgrade.Wire(parts);
    upgrade.resourceAmountHolder = parts.tag;
    return button;
}

void GunUpgradeButton::UpdateUpgradeButton(const GunKind& inventoryGun, const GunData& gun,
                                           GunUpgradeType upgradeType) {
    const bool isStock = upgradeType == GunUpgradeType::Stock;
    const char* part = isStock ? stockStr : sightStr;
    const int tier = isStock ? gun.stockTier : gun.sightTier;
    const bool hasUpgrade = inventoryGun.HasUpgrade(gun, upgradeType);

    // With stockTier 1 and an upgrade left this reads "Stock Tier 2", the tier on offer; with none
    // left it reads "Stock Max".
    headerText->text = hasUpgrade ? fmt::format("{}{}{}", part, tierStr, tier + 1) : fmt::format("{}{}", part, maxStr);
    ShowPrice(inventoryGun.GetNextUpgradeAmount(gun, upgradeType),
              inventoryGun.CanUpgrade(gun, upgradeType) || !hasUpgrade);
    craftButton->interactable &= hasUpgrade;
    resourceAmountHolder->SetActive(hasUpgrade);
}

} // namespace ironhold
