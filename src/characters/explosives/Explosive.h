#pragma once

#include "characters/items/Item.h"

namespace ironhold {

/// A pickup until it is triggered. From then on every peer's copy keeps its own time, and the server's deals the
/// damage.
class Explosive : public Item {
public:
    std::shared_ptr<const ExplosiveStats> explosiveStats;

    ItemType GetItemType() const override { return explosiveStats->itemType; }
    std::string GetName() const override { return explosiveStats->explosiveName; }
    ExplosiveData GetExplosiveData() const {
        return {InstanceId(), explosiveStats->prefabName, explosiveStats->explosiveType};
    }

    /// Makes it live. `thrower` may be null.
    virtual void Trigger(Human* thrower);
    /// True once it has been triggered, and so can no longer be picked up.
    bool IsLive() const { return live; }

private:
    bool live = false;
};

} // namespace ironhold
