/*
 * Builds the picker's cards and fills them with an item. `RegisterPickerCards` gives the catalogue
 * one template per category, whose `Build` lays out the card. `Init` then brings the record and
 * the callback for a tap. The caption is set at once, but the stats and a gun's ammunition wait
 * until the picture has a model for `SetItemObj` to read.
 */
#include "screens/picker/InventoryItemUI.h"

#include "characters/weapons/Gun.h"
#include "engine/scene/Catalogue.h"
#include "hud/widgets/AmmoInfo.h"
#include "items/records/ItemNames.h"
#include "screens/parts/ItemLook.h"
#include "screens/parts/ItemPicture.h"
#include "screens/parts/Sheet.h"

namespace ironhold {
namespace {

template <class... Data>
void RegisterCards(Catalogue& catalogue) {
    (catalogue.AddTemplate(InventoryItemUI<Data>::TemplateKey(), InventoryItemUI<Data>::Build), ...);
}

} // namespace

template <class Data>
std::string InventoryItemUI<Data>::TemplateKey() {
    return fmt::format("Prefabs/Picker/{}", Category<Data>::name);
}

template <class Data>
void InventoryItemUI<Data>::Build(Object& root) {
    auto& card = root.Add<InventoryItemUI>();
    const Ui face = Ui{root}.AsCard().Padding(12, 10).Spacing(4).Clickable();
    card.select = face;
    card.itemName = face.Heading().FontSize(32).Height(32).Align(Anchor::left);
    card.picture = ItemPicture::Build(face, ItemLook<Data>::picture, ItemPicture::Use::Picker);
    // On the other cards `ammoType` and `ammoInfo` stay unset, so whatever uses them must stand
    // under this same check, as in `SetItemObj`.
    if constexpr (std::same_as<Data, GunData>) {
        const Ui ammo = face.Row().Height(26);
        card.ammoType = ammo.Label().FontSize(20).Align(Anchor::left).Grow();
        card.ammoInfo = AmmoInfo::Build(ammo, 22);
    }
    card.stats = StatsUIOf<Data>::Build(face);
    card.equipStrip = BuildChoiceStrip(face, "Equip");
}

template <class Data>
void InventoryItemUI<Data>::Init(Data item, Callback<Data> onSelected) {
    // Stored before `Show` is called, because `SetItemObj` reads `itemData` when the model is
    // there.
    itemData = std::move(item);
    onItemSelected = std::move(onSelected);
    itemName->text = GetItemCaption(itemData);
    picture->Show(itemData.prefabName, "Error creating crafting ui inventory item image ",
                  {this, &InventoryItemUI::SetItemObj});
}

template <class Data>
void InventoryItemUI<Data>::SetItemObj(Object& model) {
    if constexpr (std::same_as<Data, GunData>) {
        Gun& gun = *model.Get<Gun>();
        // The record goes onto the model before anything is read from it, so that the stats below
        // are those of this very gun and not of the bare model.
        gun.SetGunData(itemData);
        ammoType->text = AmmoTypeInfo::GetAmmoTypeName(gun.gunStats->ammoType);
        ammoInfo->Set(itemData.magazine ? *itemData.magazine : Magazine{});
    }
    stats->SetStatsOf(model);
}

template class InventoryItemUI<GunData>;
template class InventoryItemUI<ArmorData>;
template class InventoryItemUI<ExplosiveData>;
template class InventoryItemUI<ConsumableData>;

// A new category must be added to this list as well as to the instantiations above, or the picker
// finds no template under its key.
void RegisterPickerCards(Catalogue& catalogue) {
    RegisterCards<GunData, ArmorData, ExplosiveData, ConsumableData>(catalogue);
}

} // namespace ironhold
