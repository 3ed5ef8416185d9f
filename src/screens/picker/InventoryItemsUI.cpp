/*
 * Opens the item picker for one category and reports the choice. Each public method fetches its
 * items from the armory and passes them to `Show`, which opens the page and queues a card for
 * each. A tap runs from the card through `onPicked` to the caller's `onSelected`. The back button,
 * a choice and the disabling of the page all end in `CloseInventory`, which empties the grid and
 * tells the caller.
 */
#include "screens/picker/InventoryItemsUI.h"

#include "items/inventory/InventoryManager.h"
#include "screens/parts/Sheet.h"

namespace ironhold {
namespace {

// A gun's card is 82 units taller than the others, and has an ammunition row that they lack.
constexpr Vec2 gunCardSize{228, 372};
constexpr Vec2 itemCardSize{228, 290};

} // namespace

InventoryItemsUI& InventoryItemsUI::Build(const Ui& parent) {
    const Sheet sheet = Sheet::BuildOverlay(parent, "Picker");
    auto& picker = sheet.whole.Add<InventoryItemsUI>();
    picker.titleText = sheet.title;
    picker.closeButton = sheet.backButton;
    picker.gridContent = sheet.whole.ScrollGrid(itemCardSize).Padding(0, 8).Spacing(10).Align(Anchor::topLeft);
    return picker;
}

template <class Data>
void InventoryItemsUI::Show(std::string_view title, const std::vector<Data>& items, Callback<Data> onSelected,
                            Callback<> onClosed) {
    // Expects the picker to be closed, since `CloseInventory` is what clears the old cards and
    // runs the previous `onClose`.
    onClose = std::move(onClosed);
    titleText->text = title;
    // One grid serves all categories, so its cells are sized anew at each opening.
    gridContent->Get<Container>()->cellSize = std::same_as<Data, GunData> ? gunCardSize : itemCardSize;
    GetObject().SetActive(true);

    // The item comes by value, as closing destroys the card that held it. The choice is handed
    // over first, so that `onClosed` finds it already made.
    const auto onPicked = [this, onSelected](Data item) {
        onSelected(std::move(item));
        CloseInventory();
    };
    // Without items the page still opens, with its title and an empty grid.
    for (const Data& item : items)
        cards.Add(*gridContent, InventoryItemUI<Data>::TemplateKey(),
                  fmt::format("Error creating inventory {} UI item", Category<Data>::name),
                  [this, item, onPicked](Object& card) {
                      card.Get<InventoryItemUI<Data>>()->Init(item, {this, onPicked});
                  });
}

void InventoryItemsUI::ShowGunsOfType(GunType gunType, Callback<GunData> onSelected, Callback<> onClosed) {
    // Any type other than `Handgun` gets the title for long guns.
    Show(gunType == GunType::Handgun ? "Choose a handgun" : "Choose a long gun",
         InventoryManager::Instance()->GetArmoryGunsOfType(gunType), std::move(onSelected), std::move(onClosed));
}

void InventoryItemsUI::ShowArmor(Callback<ArmorData> onSelected, Callback<> onClosed) {
    Show("Choose armor", InventoryManager::Instance()->GetArmoryArmor(), std::move(onSelected), std::move(onClosed));
}

void InventoryItemsUI::ShowExplosives(Callback<ExplosiveData> onSelected, Callback<> onClosed) {
    Show("Choose a bomb", InventoryManager::Instance()->GetArmoryExplosives(), std::move(onSelected),
         std::move(onClosed));
}

void InventoryItemsUI::ShowConsumables(Callback<ConsumableData> onSelected, Callback<> onClosed) {
    Show("Choose meds", InventoryManager::Instance()->GetArmoryConsumables(), std::move(onSelected),
         std::move(onClosed));
}

void InventoryItemsUI::CloseInventory() {
    // The grid is gone already when the whole screen is being destroyed.
    if (gridContent)
        cards.Clear(*gridContent);
    // Hiding the page can lead through `OnDisable` back into this method. The second pass finds
    // nothing more to clear, and `CallOnce` keeps the caller from being told twice.
    GetObject().SetActive(false);
    onClose.CallOnce();
}

} // namespace ironhold
