#pragma once

#include "engine/base/Ref.h"
#include "items/records/Loadout.h"

#include <chrono>
#include <memory>
#include <string>

namespace ironhold {

class Colonist;

/// One colonist, as the colony, the save and a raid's server know them. The colony and its screens share the record.
struct ColonistData {
    /// Health falls by one each hour.
    static constexpr int maxHealth = 72;
    /// The player is reminded when health is down to this.
    static constexpr int warningHealth = 24;

    int id = 0;
    std::string skin;
    std::string name;
    int health = 0;
    /// The last heal, moved on by the hours of decay that have been applied since.
    std::string lastHealedTime;
    std::string nextLootReturnTime;
    Loadout loadout;
    FIELDS(id, skin, name, health, lastHealedTime, nextLootReturnTime, loadout)

    /// The character that stands for this record, if one does.
    Ref<Colonist> spawnedColonist;

    ColonistData() = default;
    /// A recruit at full health, whose first supply trip lasts a day longer for each colonist that is already there.
    ColonistData(std::string skin, std::string name);

    bool IsValid() const { return !skin.empty() && !name.empty(); }
    bool IsFullHealth() const { return health == maxHealth; }

    void SetNextLootReturnTime(int days);
    bool HasReturnLoot() const;

    void Heal();
    /// Applies the whole hours that have passed; the rest of an hour carries over.
    void UpdateHealth();
    void UpdateHealthNotification() const;
    /// From now.
    std::chrono::hours GetDeathWarningTime() const;

    /// A copy that has been through a raid still finds its original.
    bool operator==(const ColonistData& other) const {
        return id == other.id && skin == other.skin && name == other.name;
    }
};

using SharedColonist = std::shared_ptr<ColonistData>;

} // namespace ironhold
