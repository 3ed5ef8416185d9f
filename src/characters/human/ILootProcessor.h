/*
 * Lets a container hand over resources, magazines and single items through one interface, without
 * depending on the receiver's class.
 */
#pragma once

#include "items/records/ItemData.h"

namespace ironhold {

/// Whoever a loot container hands its contents to.
class ILootProcessor {
public:
    virtual void LootWeaponResources(int newWeaponResources) = 0;
    virtual void LootColonyResources(int newColonyResources) = 0;
    virtual void LootMagazines(const Magazines& newMagazines) = 0;
    // Worth asking before LootConsumable, which returns nothing and so cannot report a lack of
    // room.
    virtual bool ConsumableSlotsFull() const = 0;
    virtual void LootConsumable(const ConsumableData& consumableData) = 0;
    virtual bool ExplosiveSlotsFull() const = 0;
    virtual void LootExplosive(const ExplosiveData& explosiveData) = 0;

protected:
    ~ILootProcessor() = default;
};

} // namespace ironhold
