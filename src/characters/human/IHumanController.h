#pragma once

#include "items/records/ItemData.h"

#include <vector>

namespace ironhold {

class Armor;
class Gun;
class Human;
class Item;

/// What a character tells whoever drives it. Only the driving copy has a controller.
class IHumanController {
public:
    /// The body has been built.
    virtual void OnInit() {}
    virtual void OnItemPickedUp(Item&) {}
    virtual void OnGunPickedUp(Holsters, Gun&, bool /*isActiveGun*/) {}
    virtual void OnGunDroped(Holsters) {}
    virtual void OnEquippedGunChanged(Holsters, Gun&) {}
    /// The gun of a holster, in hand or not, has been given another magazine.
    virtual void OnEquippedGunUpdated(Holsters, const GunData&) {}
    /// Putting it away has begun.
    virtual void OnEquippedGunHolstered(Holsters, Gun&) {}
    /// After a shot or at the start of a reload.
    virtual void OnEquippedGunMagUpdated(const Magazine&) {}
    virtual void OnArmorPickedUp(Armor&) {}
    virtual void OnArmorDropped() {}
    virtual void OnExplosivesUpdated(const std::vector<ExplosiveData>&) {}
    virtual void OnConsumablesUpdated(const std::vector<ConsumableData>&) {}
    /// Only for a hit that the character is still standing after. `attacker` may be null.
    virtual void OnDamageTaken(int /*damage*/, Human* /*attacker*/) {}
    virtual void OnDamageGiven(int /*damage*/) {}
    virtual void OnDamageHealed(int /*healAmount*/) {}
    virtual void OnIncapacitated() {}
    virtual void OnRevived() {}
    virtual void OnDeath() {}

protected:
    ~IHumanController() = default;
};

} // namespace ironhold
