#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Object.h"
#include "items/records/ItemData.h"

namespace ironhold {

class Camera;
class RawImage;
class RenderTexture;
class Ui;

/// What the weapon bar knows of the gun in one holster, whichever slot shows it.
class WeaponUI : public Component {
public:
    static WeaponUI& Build(const Ui& parent, Holsters holster);

    Holsters holster = Holsters::None;
    std::shared_ptr<RenderTexture> weaponTexture;
    GunData weaponData;
    /// Empty until the gun's model has loaded.
    std::string weaponName;
    int magCount = 0;
    Event<> onNamed;

    void Clear();
    void Set(const GunData& data, int magazines);
    /// For a new record of the same gun.
    void Update(const GunData& data);
    void SetAmmo(const Magazine& magazine, int magazines);

private:
    void Render();
    void SetWeaponData(Object& model);

    Ref<Camera> gunCamera;
    /// Never seen: the slots show the texture.
    Ref<RawImage> picture;
};

} // namespace ironhold
