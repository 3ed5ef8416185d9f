/*
 * Shows one magazine's ammo and lets the player pay to refill it. Build lays out the row and keeps
 * its parts, OnCreate hooks up the button and the resource event, and Init supplies the magazine
 * and the gun kind that prices it. After that, a resource change or a successful refill runs
 * OnUpdate, which redraws both ammo and price.
 */
#include "screens/armory/ArmoryMagazineUI.h"

#include "engine/ui/Ui.h"
#include "hud/widgets/AmmoInfo.h"
#include "items/inventory/InventoryManager.h"
#include "screens/parts/PriceButton.h"
#include "screens/parts/ScreenSounds.h"

namespace ironhold {

void ArmoryMagazineUI::Build(Object& root) {
    auto& row = root.Add<ArmoryMagazineUI>();
    const Ui card = Ui{root}.AsCard().AsRow().Border(3).Padding(10, 0);
    row.ammoInfo = AmmoInfo::Build(card.Row().Grow(), 36);

    const auto refill = PriceButton::Build(card, refillStr, ResourceType::Weapon, PriceButton::Shape::Stacked);
    row.magazineRefillButton = refill.Whole().Size(140, 66).Border(3).Padding(14, 0);
    row.magazineRefillButtonText = refill.header;
    row.magRefillHolder = refill.tag;
    row.magRefillAmountText = refill.amount;
}

void ArmoryMagazineUI::OnCreate() {
    magazineRefillButton->onClick.Subscribe(this, &ArmoryMagazineUI::RefillMagazine);
    InventoryManager::OnResourcesUpdated().Subscribe(this, &ArmoryMagazineUI::OnUpdate);
}

void ArmoryMagazineUI::Init(SharedMagazine armoryMagazine, GunKind& kind) {
    magazine = std::move(armoryMagazine);
    inventoryGun = kind;
    OnUpdate();
}

void ArmoryMagazineUI::OnUpdate() {
    // A resource update can arrive between OnCreate and Init, while these are still empty.
    if (!magazine || !inventoryGun)
        return;
    ammoInfo->Set(*magazine);
    UpdateRefillButton();
}

void ArmoryMagazineUI::UpdateRefillButton() {
    const bool full = magazine->IsFull();
    magazineRefillButtonText->text = full ? fullStr : refillStr;
    magRefillHolder->SetActive(!full);
    // A full magazine passes false here however much the player owns; its price tag is already
    // hidden above.
    PriceButton::ShowPrice(*magazineRefillButton, *magRefillAmountText,
                           inventoryGun->GetMagazineRefillAmount(*magazine),
                           !full && inventoryGun->HasMagazineRefillAmount(*magazine));
}

void ArmoryMagazineUI::RefillMagazine() {
    // The null checks come first because the refill needs both. A refused refill ends here, with
    // no sound and no redraw.
    if (!magazine || !inventoryGun || !inventoryGun->RefillArmoryMagazine(*magazine))
        return;
    PlayScreenSound(&UIAudio::PlayResourcesSpent);
    OnUpdate();
}

} // namespace ironhold
