#include "screens/picker/InventoryItemUI.h"

#include "characters/weapons/Gun.h"
#include "engine/scene/Catalogue.h"
#include "hud/widgets/AmmoInfo.h"
#include "items/records/ItemNames.h"
#include "screens/crafting/CraftCategory.h"
#include "screens/crafting/ItemPicture.h"
#include "screens/picker/ItemCaption.h"

namespace ironhold {
namespace {

constexpr float minPictureHeight = 80;

template <class... T>
void RegisterCards(Catalogue& catalogue) {
    (catalogue.AddTemplate(InventoryItemUI<T>::TemplateKey(), InventoryItemUI<T>::Build), ...);
}

} // namespace

template <class T>
std::string InventoryItemUI<T>::TemplateKey() {
    return fmt::format("Prefabs/Picker/{}", Category<T>::name);
}

template <class T>
void InventoryItemUI<T>::Build(Object& root) {
    auto& card = root.Add<InventoryItemUI>();
    const Ui face = Ui{root}.AsCard().Padding(12, 10).Spacing(4).Clickable();
    card.select = face;
    card.itemName = face.Heading().FontSize(32).Height(32);
    card.picture = ItemPicture::Build(face, minPictureHeight, CraftCategory<T>::stage);
    if constexpr (std::same_as<T, GunData>) {
        const Ui ammo = face.Row().Height(26);
        card.ammoType = ammo.Label().FontSize(20).Align(Anchor::left).Grow();
        card.ammoInfo = AmmoInfo::Build(ammo, 22);
    }
    card.stats = StatsUIOf<T>::Build(face);
    // The whole card is the button; this strip only says so.
    face.Plate().Face(Theme::Get().accent).Height(40).Heading("Equip").FontSize(28);
}

template <class T>
void InventoryItemUI<T>::Init(T item, Callback<T> onSelected) {
    itemData = std::move(item);
    onItemSelected = std::move(onSelected);
    itemName->text = GetItemCaption(itemData);
    picture->Show(itemData.prefabName, "Error creating crafting ui inventory item image ",
                  {this, &InventoryItemUI::SetItemObj});
}

template <class T>
void InventoryItemUI<T>::SetItemObj(Object& model) {
    if constexpr (std::same_as<T, GunData>) {
        Gun& gun = *model.Get<Gun>();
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

void RegisterPickerCards(Catalogue& catalogue) {
    RegisterCards<GunData, ArmorData, ExplosiveData, ConsumableData>(catalogue);
}

} // namespace ironhold
