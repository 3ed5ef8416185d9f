/*
 * Lays out a gun's card in a narrow and a wide form, and lets the player reload, refill and
 * upgrade the gun on it. The card holds its own record of the gun and a reference to the gun's
 * kind, which carries out each change and returns the changed record. A click goes through a check
 * to one of the virtual actions, and that passes the new record to `ShowGun`, which redraws the
 * card. Changes to the player's resources also redraw it, since they decide what can be paid for.
 */
#include "screens/armory/ArmoryGunUI.h"

#include "engine/ui/Ui.h"
#include "hud/widgets/AmmoInfo.h"
#include "items/inventory/InventoryManager.h"
#include "screens/crafting/CraftButton.h"
#include "screens/parts/ItemPicture.h"
#include "screens/parts/ScreenSounds.h"

namespace ironhold {
namespace {

constexpr float cardWidth = 380;
constexpr Vec2 holsterCardSize{764, 424};
constexpr float holsterButtonsWidth = 330;
// Two buttons and the gap between them fill the narrow card: 2 * 174 + 8 = 356, which is its width
// of 380 less the padding of 12 on either side.
constexpr float buttonWidth = 174;
constexpr float buttonSpacing = 8;

/// A place for a button, under a line that says what it is good for.
Ui Captioned(const Ui& column, std::string_view icon, std::string_view caption) {
    const Ui group = column.Column().Spacing(6).Grow();
    const Ui line = group.Row().Spacing(8).Align(Anchor::left);
    line.Icon(icon, 36);
    line.Label(caption).FontSize(22);
    return group;
}

} // namespace

void ArmoryGunUI::Build(Object& root) {
    constexpr auto shape = PriceButton::Shape::Stacked;
    auto& gun = root.Add<ArmoryGunUI>();
    const Ui card = gun.BuildCard(cardWidth);
    gun.BuildAmmoPlate();

    const Ui upgrades = card.Row().Spacing(buttonSpacing);
    gun.sightUpgradeButton = GunUpgradeButton::Build(upgrades, shape).Width(buttonWidth);
    gun.stockUpgradeButton = GunUpgradeButton::Build(upgrades, shape).Width(buttonWidth);

    const Ui actions = card.Row().Spacing(buttonSpacing);
    gun.BuildReloadButton(actions, shape).Width(buttonWidth);
    gun.BuildScrapButton(actions).Width(buttonWidth);
}

// Works on a component that is already in place, where `Build` adds one. The same widget
// references are set in both, as the rest of the class uses them without asking which form the
// card has.
void ArmoryGunUI::BuildHolsterCard() {
    constexpr auto shape = PriceButton::Shape::Wide;
    const Ui card =
        Ui{GetObject()}.AsCard().AsRow().Size(holsterCardSize.x, holsterCardSize.y).Padding(14, 14).Spacing(18);
    BuildPictureAndStats(card.Column().Width(1).Grow());
    BuildAmmoPlate();

    const Ui actions = card.Column().Width(holsterButtonsWidth);
    BuildReloadButton(Captioned(actions, "magazine", "Load it before you leave."), shape);
    sightUpgradeButton = GunUpgradeButton::Build(Captioned(actions, "sight", "A sight adds accuracy."), shape);
    stockUpgradeButton = GunUpgradeButton::Build(Captioned(actions, "stock", "A stock tames the recoil."), shape);
    // Hidden but still built, because `OnCreate` subscribes to the scrap button and `Init` writes
    // to it and to its amount. Without it those references would have nothing to point to.
    BuildScrapButton(actions).Hidden();
}

// The plate is attached to the picture, so `BuildPictureAndStats` has to run first, directly or
// through `BuildCard`.
void ArmoryGunUI::BuildAmmoPlate() {
    const Ui plate = Ui{picture->GetObject()}.Plate().Slant(0).Border(0).Padding(8, 2).At(Anchor::bottomRight);
    ammoInfo = AmmoInfo::Build(plate, 24, true);
}

Ui ArmoryGunUI::BuildReloadButton(const Ui& parent, PriceButton::Shape shape) {
    const auto parts = PriceButton::Build(parent, reloadStr, ResourceType::Weapon, shape);
    reloadButton = parts.button;
    reloadButtonText = parts.header;
    reloadAmountHolder = parts.tag;
    reloadAmount = parts.amount;
    return parts.Whole();
}

// Reaches through the button references, so one of the two layouts must have been built by now.
void ArmoryGunUI::OnCreate() {
    ArmoryItemUI::OnCreate();
    reloadButton->onClick.Subscribe(this, &ArmoryGunUI::OnReloadClicked);
    stockUpgradeButton->craftButton->onClick.Subscribe(this, [this] { OnUpgradeClicked(GunUpgradeType::Stock); });
    sightUpgradeButton->craftButton->onClick.Subscribe(this, [this] { OnUpgradeClicked(GunUpgradeType::Sight); });
}

void ArmoryGunUI::OnEnable() {
    InventoryManager::OnResourcesUpdated().Subscribe(this, &ArmoryGunUI::OnUpdate);
}

void ArmoryGunUI::OnDisable() {
    InventoryManager::OnResourcesUpdated().Unsubscribe(this);
}

// The base class stores the record and the kind, and `OnUpdate` reads both, so the redraw has to
// come last.
void ArmoryGunUI::Init(const GunData& gun, Ref<GunKind> kind, Callback<> onScrapped) {
    ArmoryItemUI::Init(gun, kind, std::move(onScrapped));
    OnUpdate();
}

// Replaces the record but keeps the kind and the scrap callback from `Init`. The scrap amount is
// worked out anew because it depends on the record, and the picture because its model and stats
// are set up from it.
void ArmoryGunUI::ShowGun(GunData gun) {
    itemData = std::move(gun);
    SetScrapAmount();
    CreateItemImage();
    OnUpdate();
}

void ArmoryGunUI::OnUpdate() {
    // A magazine that is absent or not valid is shown as a default one, so the ammunition display
    // is refreshed even for a gun without a magazine.
    ammoInfo->Set(HasMagazine() ? *itemData.magazine : Magazine{});
    const bool known = static_cast<bool>(inventoryItem);
    reloadButton->GetObject().SetActive(known);
    stockUpgradeButton->GetObject().SetActive(known);
    sightUpgradeButton->GetObject().SetActive(known);
    if (!known)
        return;
    UpdateReloadButton();
    UpdateUpgradeButtons();
}

// The magazine

void ArmoryGunUI::UpdateReloadButton() {
    // Needs a kind, which `OnUpdate` has checked. There are four cases: a full magazine offers
    // nothing, a partly used one a refill at a price, an empty slot a spare from the kind's stock
    // for free, and an empty slot without spares a newly crafted magazine at a price.
    const GunKind& kind = *inventoryItem;
    const bool full = HasMagazine() && itemData.magazine->IsFull();
    const bool takesSpare = !HasMagazine() && !kind.magazines.empty();
    reloadButtonText->text = full ? fullStr : HasMagazine() ? refillStr : reloadStr;
    reloadAmountHolder->SetActive(!full && !takesSpare);

    // `full` needs a magazine and `takesSpare` needs there to be none, so they are never true
    // together. `takesSpare` alone thus gives the right answer for both: false for a full
    // magazine, true for a waiting spare.
    if (full || takesSpare)
        reloadButton->interactable = takesSpare;
    else if (HasMagazine())
        PriceButton::ShowPrice(*reloadButton, *reloadAmount, kind.GetMagazineRefillAmount(*itemData.magazine),
                               kind.HasMagazineRefillAmount(*itemData.magazine));
    else
        PriceButton::ShowPrice(*reloadButton, *reloadAmount, kind.GetMagazineCraftAmount(),
                               kind.HasMagazineCraftAmount());
}

void ArmoryGunUI::OnReloadClicked() {
    if (!inventoryItem)
        return;
    PlayScreenSound(&UIAudio::PlayItemSelected);
    // Follows the same cases as `UpdateReloadButton`, and has to stay in step with it, or a click
    // would do something other than the label and price say. A full magazine needs no case here,
    // since its button is not interactable.
    if (HasMagazine())
        RefillMag();
    else if (inventoryItem->magazines.empty())
        ReloadWithCraftedMag();
    else
        ReloadWithArmoryMag();
}

void ArmoryGunUI::ReloadWithArmoryMag() {
    ShowGun(inventoryItem->MoveMagazineToGun(itemData));
}

void ArmoryGunUI::ReloadWithCraftedMag() {
    ShowGun(inventoryItem->CraftMagazineForGun(itemData));
}

void ArmoryGunUI::RefillMag() {
    ShowGun(inventoryItem->RefillGunMagazine(itemData));
}

// Upgrades

void ArmoryGunUI::UpdateUpgradeButtons() {
    stockUpgradeButton->UpdateUpgradeButton(*inventoryItem, itemData, GunUpgradeType::Stock);
    sightUpgradeButton->UpdateUpgradeButton(*inventoryItem, itemData, GunUpgradeType::Sight);
}

void ArmoryGunUI::OnUpgradeClicked(GunUpgradeType type) {
    // Asked again at the click, so that an upgrade which is no longer possible ends here, before
    // the sound is played or the gun is touched.
    if (!inventoryItem || !inventoryItem->CanUpgrade(itemData, type))
        return;
    PlayScreenSound(&UIAudio::PlayItemCrafted);
    if (type == GunUpgradeType::Stock)
        OnStockUpgradeClicked();
    else
        OnSightUpgradeClicked();
}

void ArmoryGunUI::OnStockUpgradeClicked() {
    ShowGun(inventoryItem->UpgradeStock(itemData));
}

void ArmoryGunUI::OnSightUpgradeClicked() {
    ShowGun(inventoryItem->UpgradeSight(itemData));
}

} // namespace ironhold
