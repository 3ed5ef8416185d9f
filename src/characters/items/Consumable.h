/*
 * Ties a carried medical item to its shared stats, and packs those with the instance's id into a
 * record. The subclasses add only distinct types.
 */
#pragma once

#include "characters/items/Item.h"

namespace ironhold {

/// A medical item.
class Consumable : public Item {
public:
    // Must be set before any getter below is called, as each dereferences it unchecked.
    std::shared_ptr<const ConsumableStats> consumableStats;

    ItemType GetItemType() const override { return consumableStats->itemType; }
    std::string GetName() const override { return consumableStats->consumableName; }
    ConsumableData GetConsumableData() const {
        return {InstanceId(), consumableStats->prefabName, consumableStats->consumableType,
                consumableStats->healAmount};
    }
};

class Bandage : public Consumable {};
class FirstAid : public Consumable {};
class MedKit : public Consumable {};

} // namespace ironhold
