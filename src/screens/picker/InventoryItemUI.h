/*
 * Declares the picker's card, a template over the record it shows. `Build` sets the references to
 * its elements, `OnCreate` subscribes to the tap, and `Init` supplies the item and the callback
 * that a tap hands it to. A card therefore needs `Init` before it can be tapped to any effect.
 */
#pragma once

#include "engine/ui/Ui.h"
#include "items/records/ItemData.h"
#include "screens/stats/StatsUI.h"

namespace ironhold {

class AmmoInfo;
class Catalogue;
class ItemPicture;

/// A card of the item picker: one item of the armory, whose record is a `Data`.
template <class Data>
class InventoryItemUI : public Component {
public:
    // Differs by category. Registration and the picker both take the key from here, so the two
    // cannot drift apart.
    static std::string TemplateKey();
    static void Build(Object& root);

    Ref<Text> itemName;
    Ref<ItemPicture> picture;
    Ref<StatsUIOf<Data>> stats;
    Ref<Button> select;
    Ref<Object> equipStrip;
    /// On a gun's card only.
    Ref<Text> ammoType;
    Ref<AmmoInfo> ammoInfo;

    // The card's own copy, which outlives the list that the picker was opened with.
    Data itemData;

    void Init(Data item, Callback<Data> onSelected);

    // Uses `select`, which must be set by the time this runs.
    void OnCreate() override { select->onClick.Subscribe(this, &InventoryItemUI::OnSelected); }

private:
    void SetItemObj(Object& model);
    void OnSelected() { onItemSelected(itemData); }

    Callback<Data> onItemSelected;
};

extern template class InventoryItemUI<GunData>;
extern template class InventoryItemUI<ArmorData>;
extern template class InventoryItemUI<ExplosiveData>;
extern template class InventoryItemUI<ConsumableData>;

using InventoryGunUI = InventoryItemUI<GunData>;
using InventoryArmorUI = InventoryItemUI<ArmorData>;
using InventoryExplosiveUI = InventoryItemUI<ExplosiveData>;
using InventoryConsumableUI = InventoryItemUI<ConsumableData>;

void RegisterPickerCards(Catalogue& catalogue);

} // namespace ironhold
