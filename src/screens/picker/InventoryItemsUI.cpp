#include "screens/picker/InventoryItemsUI.h"

#include "items/inventory/InventoryManager.h"
#include "screens/picker/Sheet.h"

namespace ironhold {
namespace {

constexpr Vec2 gunCardSize{228, 366};
constexpr Vec2 itemCardSize{228, 270};

} // namespace

InventoryItemsUI& InventoryItemsUI::Build(Ui parent) {
    const Sheet::Parts sheet = Sheet::Build(parent, "Picker");
    auto& picker = sheet.whole.Add<InventoryItemsUI>();
    picker.titleText = sheet.title;
    picker.closeButton = sheet.closeButton;
    picker.gridContent = sheet.content.ScrollGrid(itemCardSize).Padding(0, 8).Spacing(10);
    return picker;
}

template <class T>
void InventoryItemsUI::Show(std::string_view title, const std::vector<T>& items, Callback<T> onSelected,
                            Callback<> onClosed) {
    onClose = std::move(onClosed);
    titleText->text = title;
    gridContent->Get<Container>()->cellSize = std::same_as<T, GunData> ? gunCardSize : itemCardSize;
    GetObject().SetActive(true);

    const auto onPicked = [this, onSelected](T item) {
        onSelected(std::move(item));
        CloseInventory();
    };
    for (const T& item : items)
        cards.Add(*gridContent, InventoryItemUI<T>::TemplateKey(),
                  fmt::format("Error creating inventory {} UI item", Category<T>::name),
                  [this, item, onPicked](Object& card) {
                      card.Get<InventoryItemUI<T>>()->Init(item, {this, onPicked});
                  });
}

void InventoryItemsUI::ShowGunsOfType(GunType gunType, Callback<GunData> onSelected, Callback<> onClosed) {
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
    GetObject().SetActive(false);
    onClose.CallOnce();
}

} // namespace ironhold
