#pragma once

#include "engine/ui/Ui.h"
#include "items/records/ItemData.h"

#include <optional>

namespace ironhold {

class AmmoInfo;
class Camera;
class RenderTexture;

/// One slot of a loadout editor, which holds a record `T` or is empty.
template <class T>
class LoadoutItemUI : public Component {
public:
    Ref<Text> itemName;
    Ref<RawImage> itemImage;
    Ref<Object> pictureFrame;
    /// Stands in for the picture while there is none.
    Ref<Object> emptyIcon;
    Ref<Camera> itemCamera;
    Ref<Button> changeButton;
    Ref<Text> changeButtonText;
    Ref<Button> stashButton;

    virtual void SetUI(const T& item);

private:
    virtual bool HasItemsInArmory() const;
    void ShowPicture(const T& item);

    std::shared_ptr<RenderTexture> itemRenderTexture;
    /// Nothing before the first redraw.
    std::optional<T> shown;
};

extern template class LoadoutItemUI<GunData>;
extern template class LoadoutItemUI<ArmorData>;
extern template class LoadoutItemUI<ExplosiveData>;
extern template class LoadoutItemUI<ConsumableData>;

using LoadoutArmorUI = LoadoutItemUI<ArmorData>;
using LoadoutExplosiveUI = LoadoutItemUI<ExplosiveData>;
using LoadoutConsumableUI = LoadoutItemUI<ConsumableData>;

class LoadoutGunUI : public LoadoutItemUI<GunData> {
public:
    Ref<Button> editButton;
    Ref<AmmoInfo> ammoInfo;
    Ref<Text> ammoTypeText;
    /// What the holster takes.
    GunType gunType = GunType::None;
    /// Of the gun shown; `None` without one.
    AmmoType ammoType = AmmoType::None;

    void SetUI(const GunData& gun) override;

private:
    bool HasItemsInArmory() const override;
};

} // namespace ironhold
