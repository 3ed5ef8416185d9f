#pragma once

#include "items/records/ColonistData.h"
#include "screens/loadout/BaseLoadoutUI.h"

namespace ironhold {

class ColonistArmoryGunUI;
class CraftButton;
class FillBar;

/// Pages through the colonists, the companion first, with the health and the loadout of each. Items move between the
/// player's armory and the colonist's record; magazines never do.
class ColonistInventoryUI : public BaseLoadoutUI {
public:
    /// On a new child that fills `parent`.
    static ColonistInventoryUI& Build(const Ui& parent);

    Ref<Text> colonistName;
    Ref<Text> pageText;
    Ref<Text> healthText;
    Ref<FillBar> healthBar;
    Ref<CraftButton> healButton;
    Ref<Button> companionButton;
    Ref<Text> companionButtonText;
    Ref<Button> prevColonist;
    Ref<Button> nextColonist;

    int colonistIndex = 0;
    SharedColonist colonistData;

    /// Shows the colonist at `colonistIndex`.
    void SetColonist();
    void Init() override;
    const Loadout& GetLoadout() const override { return colonistData->loadout; }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnRedrawn() override;
    void MoveGunFromInventory(const GunData& gun, Holsters holster) override;
    void StashGun(Holsters holster) override;
    void OnChangeArmor(const ArmorData& armor) override;
    void StashArmor() override;
    void OnChangeExplosive(int index, const ExplosiveData& explosive) override;
    void StashExplosive(int index) override;
    void OnChangeConsumable(int index, const ConsumableData& consumable) override;
    void StashConsumable(int index) override;
    void OnEditGun(Holsters holster) override;

    void GoToPrevColonist() { GoToColonist(colonistIndex - 1); }
    void GoToNextColonist() { GoToColonist(colonistIndex + 1); }
    void GoToColonist(int index);
    void UpdateColonistUI();
    void UpdateCompanionButton();
    void HealColonist();
    void CompanionButtonClicked();

    Ref<ColonistArmoryGunUI> gunCard;
};

} // namespace ironhold
