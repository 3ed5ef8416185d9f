/*
 * Keeps one holster's gun record, magazine count and name, and renders the gun's model to a
 * texture that is reused from gun to gun. Set stores the record and starts the render; when the
 * model is there, SetWeaponData gives it the record, takes the name from it and raises onNamed.
 * Update and SetAmmo change the stored values, and of these two only Update draws again.
 */
#include "hud/bar/WeaponUI.h"

#include "characters/weapons/Gun.h"
#include "core/rendering/RenderItemUITexture.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Catalogue.h"
#include "engine/ui/Ui.h"

namespace ironhold {
namespace {

constexpr Pixels pictureSize{288, 108};
constexpr int pictureSamples = 2;

} // namespace

WeaponUI& WeaponUI::Build(const Ui& parent, Holsters holster) {
    const Ui root = parent.Child("WeaponUI");
    auto& weapon = root.Add<WeaponUI>();
    weapon.holster = holster;
    weapon.weaponTexture = std::make_shared<RenderTexture>(pictureSize, pictureSamples);
    weapon.picture = root.Picture(pictureSize).Hidden();
    weapon.gunCamera = RenderItemUITexture::AddCamera(root.GetObject());
    weapon.gunCamera->targetTexture = weapon.weaponTexture;
    return weapon;
}

void WeaponUI::Clear() {
    RenderItemUITexture::Cancel(*picture);
    // With no model in front of it, the camera wipes the last gun from the texture.
    if (weaponData.IsValid())
        gunCamera->Render();
    weaponData = {};
    weaponName.clear();
    magCount = 0;
}

void WeaponUI::Set(const GunData& data, int magazines) {
    weaponData = data;
    magCount = magazines;
    Render();
}

void WeaponUI::Update(const GunData& data) {
    // Compared by prefab, so an update for another gun is logged and dropped, leaving the record
    // as it was.
    if (data.prefabName != weaponData.prefabName)
        return Log::Error("Weapon Data mismatch in Weapon UI update");
    Set(data, magCount);
}

void WeaponUI::SetAmmo(const Magazine& magazine, int magazines) {
    // A new magazine is made instead of writing to the old one, which copies of the record may
    // share.
    if (!weaponData.magazine || *weaponData.magazine != magazine)
        weaponData.magazine = std::make_shared<Magazine>(magazine);
    magCount = magazines;
}

void WeaponUI::Render() {
    if (!Catalogue::Get().HasTemplate(ItemKeys::Picture(weaponData.prefabName)))
        return Log::Error("Error creating UI weapon");
    RenderItemUITexture::RenderItem(weaponData.prefabName, *gunCamera, weaponTexture, *picture,
                                    {this, &WeaponUI::SetWeaponData});
}

void WeaponUI::SetWeaponData(Object& model) {
    if (Gun* gun = model.Get<Gun>()) {
        // The record goes in first, and the name is then read from the model that carries it.
        gun->SetGunData(weaponData);
        weaponName = gun->GetName();
        onNamed.Raise();
    }
}

} // namespace ironhold
