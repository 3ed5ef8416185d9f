#include "screens/armory/ArmoryGunUI.h"

#include "engine/ui/Ui.h"
#include "hud/widgets/AmmoInfo.h"
#include "items/inventory/InventoryManager.h"
#include "screens/crafting/CraftButton.h"
#include "screens/crafting/ItemPicture.h"
#include "screens/tables/ScreenSounds.h"

namespace ironhold {
namespace {

constexpr float cardWidth = 380;
constexpr float holsterCardHeight = 450;
constexpr float buttonWidth = 174;
constexpr float buttonSpacing = 8;

} // namespace

void ArmoryGunUI::Build(Object& root) {
    root.Add<ArmoryGunUI>().BuildGunCard(Place::Armory);
}

void ArmoryGunUI::BuildGunCard(Place place) {
    const Ui card = BuildCard(cardWidth);
    const Ui ammoPlate = Ui{picture->GetObject()}.Plate().Slant(0).Border(0).Padding(8, 2).At(Anchor::bottomRight);
    ammoInfo = AmmoInfo::Build(ammoPlate, 24, true);

    const Ui upgrades = card.Row().Spacing(buttonSpacing);
    sightUpgradeButton = GunUpgradeButton::Build(upgrades).Width(buttonWidth);
    stockUpgradeButton = GunUpgradeButton::Build(upgrades).Width(buttonWidth);

    const Ui actions = card.Row().Spacing(buttonSpacing);
    const auto reload = PriceButton::Build(actions, reloadStr, ResourceType::Weapon, PriceButton::Shape::Stacked);
    reloadButton = Ui{reload.button->GetObject()}.Grow();
    reloadButtonText = reload.header;
    reloadAmountHolder = reload.tag;
    reloadAmount = reload.amount;
    const Ui scrap = BuildScrapButton(actions).Width(buttonWidth);
    if (place == Place::Holster) {
        scrap.Hidden();
        card.Get<Element>().minSize.y = holsterCardHeight;
    }
}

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

void ArmoryGunUI::Init(const GunData& gun, Ref<GunKind> kind, Callback<> onScrapped) {
    ArmoryItemUI::Init(gun, kind, std::move(onScrapped));
    OnUpdate();
}

void ArmoryGunUI::ShowGun(GunData gun) {
    itemData = std::move(gun);
    SetScrapAmount();
    CreateItemImage();
    OnUpdate();
}

void ArmoryGunUI::OnUpdate() {
    ammoInfo->Set(HasMagazine() ? *itemData.magazine : Magazine{});
    const bool known = static_cast<bool>(inventoryItem);
    reloadButton->GetObject().SetActive(known);
    stockUpgradeButton->GetObject().SetActive(known);
    sightUpgradeButton->GetObject().SetActive(known);
    if (!known)
        return;
    UpdateReloadButton();
    stockUpgradeButton->UpdateUpgradeButton(*inventoryItem, itemData, GunUpgradeType::Stock);
    sightUpgradeButton->UpdateUpgradeButton(*inventoryItem, itemData, GunUpgradeType::Sight);
}

// The magazine

void ArmoryGunUI::UpdateReloadButton() {
    const GunKind& kind = *inventoryItem;
    const bool full = HasMagazine() && itemData.magazine->IsFull();
    const bool takesSpare = !HasMagazine() && !kind.magazines.empty();
    reloadButtonText->text = full ? fullStr : HasMagazine() ? refillStr : reloadStr;
    reloadAmountHolder->SetActive(!full && !takesSpare);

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

void ArmoryGunUI::OnUpgradeClicked(GunUpgradeType type) {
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
