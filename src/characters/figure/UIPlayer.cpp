/*
 * Dresses a character for display: SetSkin starts building the body, and OnInit moves it to the
 * picture layer before it calls back.
 */
#include "characters/figure/UIPlayer.h"

#include "core/util/LayerMasks.h"

namespace ironhold {

void UIPlayer::SetSkin(std::string skinName, Callback<> onComplete) {
    skin = std::move(skinName);
    SetHumanController(this);
    // Stored before the skin is created, since OnInit calls it.
    initCallback = std::move(onComplete);
    CreateSkin();
}

void UIPlayer::SetUIPlayerLoadout(const Loadout& loadout) {
    // Given as the previous gun each time, whatever the figure held before.
    const GunData none = GunData::GetEmpty();
    SetGunDataRightShoulder(none, loadout.gunDataRightShoulder);
    SetGunDataLeftShoulder(none, loadout.gunDataLeftShoulder);
    SetGunDataRightHip(none, loadout.gunDataRightHip);
    // Putting armor on makes a sound, which a change of anything else should not.
    if (std::exchange(wornArmor, loadout.armorData) != loadout.armorData)
        SetArmorData({}, loadout.armorData);
}

void UIPlayer::OnInit() {
    UpdateLayers();
    initCallback();
}

void UIPlayer::UpdateLayers() {
    GetObject().SetLayerRecursively(LayerMasks::weaponTextureLayer);
}

} // namespace ironhold
