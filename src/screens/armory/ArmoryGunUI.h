#pragma once

#include "screens/armory/ArmoryItemUI.h"
#include "screens/parts/PriceButton.h"

namespace ironhold {

class AmmoInfo;
class GunUpgradeButton;

/// The card of a gun in the armory or in a holster, which also loads and upgrades it.
class ArmoryGunUI : public ArmoryItemUI<GunData> {
public:
    static constexpr const char* reloadStr = "Reload";
    static constexpr const char* refillStr = "Refill";
    static constexpr const char* fullStr = "Mag Full";

    Ref<Button> reloadButton;
    Ref<Text> reloadButtonText;
    Ref<Object> reloadAmountHolder;
    Ref<Text> reloadAmount;
    Ref<GunUpgradeButton> stockUpgradeButton;
    Ref<GunUpgradeButton> sightUpgradeButton;
    Ref<AmmoInfo> ammoInfo;

    static void Build(Object& root);
    /// Makes this component's element the wide card of a gun in a holster, which cannot be scrapped.
    void BuildHolsterCard();

    void Init(const GunData& gun, Ref<GunKind> kind, Callback<> onScrapped) override;
    /// Redraws the ammunition and the buttons, which undoes any lock that was put on those from outside.
    void OnUpdate();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    // What the buttons do. They are called only while the card has a kind, and end in `ShowGun`.
    virtual void OnStockUpgradeClicked();
    virtual void OnSightUpgradeClicked();
    virtual void ReloadWithArmoryMag();
    virtual void ReloadWithCraftedMag();
    virtual void RefillMag();

    /// Makes `gun` the card's record, and redraws all of the card.
    void ShowGun(GunData gun);

private:
    bool HasMagazine() const { return itemData.magazine && itemData.magazine->IsValid(); }
    void BuildAmmoPlate();
    Ui BuildReloadButton(const Ui& parent, PriceButton::Shape shape);
    void UpdateReloadButton();
    void UpdateUpgradeButtons();
    void OnReloadClicked();
    void OnUpgradeClicked(GunUpgradeType type);
};

} // namespace ironhold
