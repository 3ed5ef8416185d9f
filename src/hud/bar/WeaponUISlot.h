#pragma once

#include "engine/scene/Object.h"
#include "items/records/ItemEnums.h"

namespace ironhold {

class AmmoInfo;
class Image;
class KeyHint;
class MagsInfo;
class RawImage;
class Text;
class Ui;
class WeaponUI;

/// A button of the weapon bar, which is empty or shows one holster's gun.
class WeaponUISlot : public Component {
public:
    static constexpr float inactiveAlpha = 0.55f;

    /// Button 1 is the primary slot, which draws or holsters its gun. Buttons 2 and 3 switch to theirs.
    static WeaponUISlot& Build(const Ui& parent, int button);

    /// Also the touch button.
    Ref<Image> backgroundImage;
    Ref<RawImage> weaponImage;
    Ref<AmmoInfo> ammoInfo;
    Ref<MagsInfo> magsInfo;
    Ref<Text> nameText;
    Holsters holster = Holsters::None;
    float activeAlpha = 1;

    bool IsEmpty() const { return holster == Holsters::None; }
    /// Ignored when there is no gun.
    void Set(WeaponUI* weaponUI);
    void UpdateAmmoText();
    void Clear();
    void SetVisibility(bool isActive) { TweenAlpha(isActive ? activeAlpha : inactiveAlpha); }
    /// A secondary or tertiary slot never rises above the dimmed alpha.
    void SetSecondary() { activeAlpha = inactiveAlpha; }

private:
    void TweenAlpha(float alpha);
    void Show(WeaponUI* weaponUI);

    Ref<WeaponUI> weapon;
    /// Of a slot whose key depends on the holster.
    Ref<KeyHint> holsterKey;
};

} // namespace ironhold
