#pragma once

#include "screens/picker/InventoryItemUI.h"
#include "screens/tables/CardLoader.h"

namespace ironhold {

/// Lists the armory's items of one category as cards, and hands over the one that is tapped. It changes nothing itself.
class InventoryItemsUI : public Component {
public:
    /// Fills `parent`, and starts hidden.
    static InventoryItemsUI& Build(Ui parent);

    Ref<Text> titleText;
    Ref<Button> closeButton;
    /// Its children are the cards and nothing else.
    Ref<Object> gridContent;

    // `onClosed` runs once, however the picker closes, and after `onSelected`.

    void ShowGunsOfType(GunType gunType, Callback<GunData> onSelected, Callback<> onClosed);
    void ShowArmor(Callback<ArmorData> onSelected, Callback<> onClosed);
    void ShowExplosives(Callback<ExplosiveData> onSelected, Callback<> onClosed);
    void ShowConsumables(Callback<ConsumableData> onSelected, Callback<> onClosed);
    void CloseInventory();

    void OnCreate() override { closeButton->onClick.Subscribe(this, &InventoryItemsUI::CloseInventory); }
    void OnDisable() override { CloseInventory(); }

private:
    template <class T>
    void Show(std::string_view title, const std::vector<T>& items, Callback<T> onSelected, Callback<> onClosed);

    Callback<> onClose;
    CardLoader cards;
};

} // namespace ironhold
