#pragma once

#include "screens/parts/CardLoader.h"
#include "screens/picker/InventoryItemUI.h"

namespace ironhold {

/// Lists the armory's items of one category as cards, and hands over the one that is tapped. It changes nothing itself.
class InventoryItemsUI : public Component {
public:
    /// Fills `parent`, and starts hidden.
    static InventoryItemsUI& Build(const Ui& parent);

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
    template <class Data>
    void Show(std::string_view title, const std::vector<Data>& items, Callback<Data> onSelected, Callback<> onClosed);

    Callback<> onClose;
    CardLoader cards;
};

} // namespace ironhold
