#pragma once

#include "characters/items/Item.h"

namespace ironhold {

class AudioSource;
class BaseFire;
class GunNetwork;
struct AudioEvent;

/// The parts of a gun's model that show its upgrades.
struct GunAttachments {
    /// By tier, from the standard part up. Any may be absent.
    using Attachments = std::array<Ref<Object>, 4>;

    Attachments stocks;
    Attachments sights;
};

/// A gun on a character, on the ground or in a picture, dressed from a `GunData`.
class Gun : public Item {
public:
    std::shared_ptr<const GunStats> gunStats;
    /// Shared with the record that it came from. Never absent.
    SharedMagazine magazine = Magazine::CreateEmpty();
    int stockTier = 0;
    int sightTier = 0;
    GunAttachments attachments;
    /// May be absent.
    Ref<Object> magazineObj;
    /// At the muzzle. Only a carried gun has one.
    Ref<BaseFire> baseFire;
    Ref<AudioSource> audioSource;
    std::shared_ptr<const AudioEvent> reloadAudio;
    /// Only a gun on the ground has one.
    Ref<GunNetwork> gunNetwork;

    ItemType GetItemType() const override { return gunStats->itemType; }
    std::string GetName() const override { return gunStats->gunName; }
    GunType GetGunType() const { return gunStats->gunType; }
    float GetRecoil() const { return gunStats->baseRecoil - gunStats->stockModifiers.ForTier(stockTier); }
    float GetBulletSpread() const { return gunStats->baseBulletSpread - gunStats->sightModifiers.ForTier(sightTier); }
    /// Where shots start.
    Object& GetMuzzleTransform() const;

    /// Takes the record's magazine and tiers.
    void SetGunData(const GunData& data);
    GunData GetGunData() const { return {InstanceId(), gunStats->prefabName, magazine, stockTier, sightTier}; }

    // Carrying. The character puts the gun on the right bone first.

    void Pickup(Human& newOwner, Holsters newHolster);
    void Holster() override;
    void Equip() override;

    // Firing

    virtual void Fire();
    /// False with the muzzle against a wall.
    bool CanFire() const;
    /// Sound and flash, with no cartridge and no bullet.
    virtual void BlankFire();
    virtual void BlankFireEmpty();

    // The magazine

    virtual void Reload(SharedMagazine newMagazine);
    bool HasMagazine() const { return magazine->IsValid(); }
    /// Returns a new magazine with the same contents, and leaves the gun an empty one.
    SharedMagazine EjectMagazine();

private:
    void UpdateGunData();
    void UpdateMagazineObj();
    void UpdateStock();
    void UpdateSight();
    void Place(const GunStats::WeaponPosition& position);

    GunStats::WeaponPosition activeWeaponPos;
};

class AK47 : public Gun {};
class M1911 : public Gun {};
class M4Carbine : public Gun {};
class NailGun : public Gun {};
class Revolver : public Gun {};
class Shotgun : public Gun {};
class Vector : public Gun {};

} // namespace ironhold
