#pragma once

#include "screens/loadout/BaseLoadoutUI.h"

namespace ironhold {

/// The editor of the player's own loadout and special.
class InventoryUI : public BaseLoadoutUI {
public:
    /// On a new child that fills `parent`, which should be at least 1000 by 520 units. Call `Init` when the screen
    /// opens.
    static InventoryUI& Build(const Ui& parent);

    Ref<Image> specialImage;
    Ref<Text> specialName;
    Ref<Button> editSpecialButton;

    void Init() override;
    const Loadout& GetLoadout() const override;

    void OnEnable() override { CloseEditMenu(); }

private:
    void OnRedrawn() override { SetLoadoutSpecialUI(GetLoadout().special); }
    void MoveGunFromInventory(const GunData& gun, Holsters holster) override;
    void StashGun(Holsters holster) override;
    void OnChangeArmor(const ArmorData& armor) override;
    void StashArmor() override;
    void OnChangeExplosive(int index, const ExplosiveData& explosive) override;
    void StashExplosive(int index) override;
    void OnChangeConsumable(int index, const ConsumableData& consumable) override;
    void StashConsumable(int index) override;

    void SetLoadoutSpecialUI(int special);
    void EditSpecial();
    void OnSpecialSelected(int special);
};

} // namespace ironhold
