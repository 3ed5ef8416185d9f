#include "screens/loadout/LoadoutItemUI.h"

#include "characters/weapons/Gun.h"
#include "core/rendering/RenderItemUITexture.h"
#include "engine/render/Camera.h"
#include "hud/widgets/AmmoInfo.h"
#include "items/records/ItemNames.h"
#include "screens/picker/ItemCaption.h"
#include "screens/picker/Sheet.h"

namespace ironhold {
namespace {

constexpr const char* swapStr = "Swap";
constexpr const char* addStr = "Add";
constexpr const char* emptyStr = "Empty";

template <class T>
constexpr Pixels pictureSize{172, 124};
template <>
constexpr Pixels pictureSize<GunData>{432, 216};
template <>
constexpr Pixels pictureSize<ArmorData>{384, 216};

} // namespace

template <class T>
void LoadoutItemUI<T>::SetUI(const T& item) {
    const Theme& theme = Theme::Get();
    const InventoryManager& inventory = *InventoryManager::Instance();
    const bool isFilled = item.IsValid();
    const bool isKnown = inventory.FindKind<T>(item.prefabName) != nullptr;

    GetObject().template Get<Image>()->style.face = isFilled ? theme.card : theme.well;
    itemName->text = isFilled ? GetItemCaption(item) : emptyStr;
    itemName->color = isFilled ? theme.ink : theme.muted;
    changeButtonText->text = isFilled ? swapStr : addStr;
    changeButton->interactable = HasItemsInArmory();
    stashButton->GetObject().SetActive(isFilled);
    stashButton->interactable = isKnown && inventory.HasArmorySlots<T>();
    pictureFrame->SetActive(isKnown);
    emptyIcon->SetActive(!isKnown);

    const bool isAnother = shown && (shown->id != item.id || shown->prefabName != item.prefabName);
    if (isAnother)
        Sheet::PopIn(GetObject());
    if (isAnother || !isKnown) {
        RenderItemUITexture::Cancel(*itemImage);
        itemImage->SetEnabled(false);
    }
    if (isKnown && shown != item)
        ShowPicture(item);
    shown = item;
}

template <class T>
void LoadoutItemUI<T>::ShowPicture(const T& item) {
    if (!itemRenderTexture)
        itemRenderTexture = std::make_shared<RenderTexture>(pictureSize<T>);
    Callback<Object&> onModel;
    if constexpr (std::same_as<T, GunData>)
        onModel = {this, [item](Object& model) { model.Get<Gun>()->SetGunData(item); }};
    RenderItemUITexture::RenderItem(item.prefabName, *itemCamera, itemRenderTexture, *itemImage, std::move(onModel));
}

template <class T>
bool LoadoutItemUI<T>::HasItemsInArmory() const {
    return InventoryManager::Instance()->GetCraftedCount<T>() > 0;
}

template class LoadoutItemUI<GunData>;
template class LoadoutItemUI<ArmorData>;
template class LoadoutItemUI<ExplosiveData>;
template class LoadoutItemUI<ConsumableData>;

void LoadoutGunUI::SetUI(const GunData& gun) {
    LoadoutItemUI::SetUI(gun);
    const GunKind* kind = InventoryManager::Instance()->FindKind<GunData>(gun.prefabName);
    ammoType = kind ? kind->GetStats().ammoType : AmmoType::None;
    ammoTypeText->text = kind ? AmmoTypeInfo::GetAmmoTypeName(ammoType) : "";
    editButton->GetObject().SetActive(kind != nullptr);
    ammoInfo->GetObject().SetActive(kind != nullptr);
    if (kind)
        ammoInfo->Set(gun.magazine ? *gun.magazine : Magazine{});
}

bool LoadoutGunUI::HasItemsInArmory() const {
    return !InventoryManager::Instance()->GetArmoryGunsOfType(gunType).empty();
}

} // namespace ironhold
