#pragma once

#include "engine/ui/Ui.h"
#include "items/records/ItemData.h"

#include <optional>

namespace ironhold {

class AmmoInfo;
class ItemPicture;

/// One slot of a loadout editor, which holds a record `Data` or is empty.
template <class Data>
class LoadoutItemUI : public Component {
public:
    Ref<Text> itemName;
    Ref<ItemPicture> picture;
    /// Stands in for the picture while there is none.
    Ref<Object> emptyIcon;
    Ref<Button> changeButton;
    Ref<Text> changeButtonText;
    Ref<Button> stashButton;

    virtual void SetUI(const Data& item);

private:
    virtual bool HasItemsInArmory() const;
    void SetEmpty();
    void Set(const Data& item);
    void ShowPicture(const Data& item);

    /// Nothing before the first redraw.
    std::optional<Data> shown;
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
