/*
 * Draws the magazines of one ammunition type and moves single ones between the loadout and the
 * armory. Init comes first, as it sets the type and the callback that UpdateUI uses. The buttons
 * ask the inventory to move a magazine, and the row's own list changes only if that worked;
 * UpdateUI then sorts, recounts and notifies the pouch.
 */
#include "screens/pouch/MagazinesUI.h"

#include "items/inventory/InventoryManager.h"
#include "items/records/ItemNames.h"

namespace ironhold {
namespace {

constexpr std::string_view magsStr = " <size=80%>Mags";
constexpr std::string_view roundsStr = " <size=80%>Rounds";
constexpr float buttonSize = 52;

} // namespace

void MagazinesUI::Build(Object& root) {
    auto& row = root.Add<MagazinesUI>();
    const Ui line = Ui{root}.AsRow().Spacing(6).Height(buttonSize);
    const Ui texts = line.Column().Spacing(0).Grow();
    row.ammoTypeText = texts.Heading().FontSize(26).Align(Anchor::left);
    const Ui counts = texts.Row().Spacing(8).Align(Anchor::left);
    row.magCountText = counts.Label().FontSize(22);
    row.roundsCountText = counts.Label().FontSize(22).Tint(Theme::Get().muted);
    row.removeMagazineButton = line.IconButton("minus", buttonSize).Face(Theme::Get().plain);
    row.addMagazineButton = line.IconButton("plus", buttonSize);
}

void MagazinesUI::OnCreate() {
    addMagazineButton->onClick.Subscribe(this, &MagazinesUI::OnAddMagazine);
    removeMagazineButton->onClick.Subscribe(this, &MagazinesUI::OnRemoveMagazine);
}

void MagazinesUI::Init(AmmoType type, Callback<> onUpdate) {
    ammoType = type;
    updateCallback = std::move(onUpdate);
    UpdateUI();
}

void MagazinesUI::AddMagazines(const Magazines& added) {
    magazines.insert(magazines.end(), added.begin(), added.end());
    UpdateUI();
}

void MagazinesUI::UpdateUI() {
    Magazine::SortMagazines(magazines);
    // Summed in 64 bits, so that adding up the int-sized counts does not overflow.
    std::int64_t rounds = 0;
    for (const SharedMagazine& magazine : magazines)
        rounds += magazine->ammoCount;
    ammoTypeText->text = AmmoTypeInfo::GetAmmoTypeName(ammoType);
    magCountText->text = fmt::format("{}{}", magazines.size(), magsStr);
    roundsCountText->text = fmt::format("{}{}", rounds, roundsStr);

    const InventoryManager& inventory = *InventoryManager::Instance();
    // Removing needs both a magazine here and a free armory slot for this type; adding needs only
    // one in the armory.
    removeMagazineButton->interactable = !magazines.empty() && inventory.HasOpenSlotForMagazineInArmory(ammoType);
    addMagazineButton->interactable = inventory.HasMagazineInArmory(ammoType);
    updateCallback();
}

void MagazinesUI::OnAddMagazine() {
    // A move that yields no valid magazine leaves the row as it was.
    if (SharedMagazine magazine = InventoryManager::Instance()->MoveMagazineOfTypeToLoadout(ammoType);
        magazine->IsValid())
        AddMagazine(std::move(magazine));
}

void MagazinesUI::OnRemoveMagazine() {
    // The empty test must come first, as back() needs an element. The list is sorted fullest
    // first, so of 30, 12 and 5 rounds the 5 goes back.
    if (magazines.empty() || !InventoryManager::Instance()->MoveMagazineToArmory(magazines.back()))
        return;
    magazines.pop_back();
    UpdateUI();
}

} // namespace ironhold
