#pragma once

#include "items/records/ItemData.h"
#include "items/records/ItemStats.h"

#include <memory>
#include <span>

namespace ironhold {

/// What a crate or a backpack holds.
struct LootValues {
    int weaponResources = 0;
    int colonyResources = 0;
    Magazines magazines;
    ConsumableData consumable;
    ExplosiveData explosive;
    FIELDS(weaponResources, colonyResources, magazines, consumable, explosive)

    LootValues() = default;
    /// Keeps only the first consumable and the first explosive.
    LootValues(int weaponResources, int colonyResources, Magazines magazines = {},
               std::span<const ConsumableData> consumables = {}, std::span<const ExplosiveData> explosives = {})
        : weaponResources(weaponResources), colonyResources(colonyResources), magazines(std::move(magazines)),
          consumable(consumables.empty() ? ConsumableData{} : consumables.front()),
          explosive(explosives.empty() ? ExplosiveData{} : explosives.front()) {}

    /// Whether this is worth a container. A consumable or an explosive alone is not.
    bool IsValid() const { return weaponResources > 0 || colonyResources > 0 || !magazines.empty(); }
};

struct LootData {
    LootData(std::shared_ptr<const LootStats> stats, int weaponResources, int colonyResources)
        : lootData(std::move(stats)), lootValues(weaponResources, colonyResources) {}

    std::shared_ptr<const LootStats> lootData;
    LootValues lootValues;
};

} // namespace ironhold
