/*
 * Keeps one row of magazines for each ammunition type and works out the price of refilling them
 * all. Magazines go only to a row that exists, so a rebuild runs ClearMagazines, then
 * AddMagazineUIForType, then AddMagazinesToPouch. Each row calls SetRefillButton after its own
 * redraw, and that method derives label, price and hint from the rows anew, so no total is stored
 * that could go stale.
 */
#include "screens/pouch/MagPouchUI.h"

#include "core/util/Colors.h"
#include "items/inventory/InventoryManager.h"
#include "screens/parts/PriceButton.h"
#include "screens/parts/ScreenSounds.h"

namespace ironhold {
namespace {

constexpr const char* refillMagsStr = "Refill Mags";
constexpr const char* fullStr = "All Mags Full";
constexpr const char* noMagsStr = "Empty";

} // namespace

MagPouchUI& MagPouchUI::Build(const Ui& parent) {
    const Ui card = parent.Card().Named("MagPouch").Fill().Padding(14, 10).Spacing(8);
    auto& pouch = card.Add<MagPouchUI>();
    const Ui heading = card.Row().Spacing(6).Align(Anchor::left);
    heading.Icon("magazine", 28);
    heading.Heading("Mag pouch").FontSize(26);

    const Ui room = card.Child().Grow();
    pouch.magList = room.Column().Fill().Spacing(8).Align(Anchor::top);
    pouch.noRowsHint = room.Paragraph("Craft a gun and add it to a holster. Its spare magazines go here.")
                           .Fill(8)
                           .FontSize(20)
                           .Tint(Theme::Get().muted);

    const auto refill = PriceButton::Build(card, noMagsStr, ResourceType::Weapon, PriceButton::Shape::Slim);
    pouch.refillMagsButton = refill.button;
    pouch.refillMagsButtonText = refill.header;
    pouch.refillAmount = refill.amount;
    pouch.resourceHolder = refill.tag;
    return pouch;
}

void MagPouchUI::OnCreate() {
    refillMagsButton->onClick.Subscribe(this, &MagPouchUI::RefillAllMags);
    // A purchase in the store, which opens over the pouch, can make the refill affordable.
    InventoryManager::OnResourcesUpdated().Subscribe(this, &MagPouchUI::SetRefillButton);
    SetRefillButton();
}

void MagPouchUI::ClearMagazines() {
    // The list is emptied before the first row is destroyed, so code that runs during the
    // destruction finds no half-dead row in it.
    for (const Ref<MagazinesUI>& row : std::exchange(rows, {}))
        row->GetObject().DestroyNow();
    SetRefillButton();
}

void MagPouchUI::AddMagazineUIForType(AmmoType ammoType) {
    if (ammoType == AmmoType::None || FindRow(ammoType))
        return;
    // The row must be in the list before Init, which redraws and at once calls SetRefillButton;
    // that call then counts the row and hides the hint.
    rows.emplace_back(Instantiate(MagazinesUI::Build, {.parent = magList}).Get<MagazinesUI>());
    rows.back()->Init(ammoType, {this, &MagPouchUI::SetRefillButton});
}

void MagPouchUI::AddMagazinesToPouch(AmmoType ammoType, const Magazines& magazines) {
    if (MagazinesUI* row = FindRow(ammoType))
        row->AddMagazines(magazines);
}

MagazinesUI* MagPouchUI::FindRow(AmmoType ammoType) const {
    const auto found = std::ranges::find_if(rows, [ammoType](const auto& row) { return row->ammoType == ammoType; });
    return found == rows.end() ? nullptr : found->Get();
}

int MagPouchUI::GetRefillCost() const {
    int cost = 0;
    for (const Ref<MagazinesUI>& row : rows)
        for (const SharedMagazine& magazine : row->magazines)
            cost = Extensions::SaturatingAdd(cost, InventoryManager::Instance()->GetMagazineRefillAmount(*magazine));
    return cost;
}

void MagPouchUI::SetRefillButton() {
    // Also true when there are no rows at all. With magazines present, a cost of 0 reads as full;
    // a cost of 30 with a balance of 20 keeps the refill label but greys it.
    const bool isEmpty = std::ranges::all_of(rows, [](const auto& row) { return row->magazines.empty(); });
    const int cost = GetRefillCost();
    const bool isShort = cost > 0 && !InventoryManager::HasWeaponResources(cost);

    noRowsHint->SetActive(rows.empty());
    refillMagsButtonText->text = isEmpty ? noMagsStr : cost == 0 ? fullStr : refillMagsStr;
    refillMagsButtonText->color = isShort ? Colors::disabledColor : Colors::white;
    PriceButton::ShowPrice(*refillMagsButton, *refillAmount, cost, cost > 0 && !isShort);
    resourceHolder->SetActive(cost > 0);
}

void MagPouchUI::RefillAllMags() {
    // The whole sum is checked before the first magazine is touched, so a balance that covers only
    // some of them refills none.
    if (!InventoryManager::HasWeaponResources(GetRefillCost()))
        return;
    for (const Ref<MagazinesUI>& row : rows) {
        for (const SharedMagazine& magazine : row->magazines)
            InventoryManager::Instance()->RefillLoadoutMagazine(*magazine);
        // Ends in SetRefillButton through the row's callback, so the price is right again after
        // the last row.
        row->UpdateUI();
    }
    PlayScreenSound(&UIAudio::PlayResourcesSpent);
}

} // namespace ironhold
