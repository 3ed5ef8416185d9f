#pragma once

#include "items/records/ColonistData.h"

#include <string>
#include <vector>

namespace ironhold {

/// The saved part of the colony.
struct ColonyData {
    std::string colonyName;
    std::string leaderSkin;
    /// Without the companion.
    std::vector<SharedColonist> colonists;
    /// In the live record, null unless there is a companion. A save has an invalid colonist in that case.
    SharedColonist companionColonist;
    FIELDS(colonyName, leaderSkin, colonists, companionColonist)

    /// The app's one colony, which outlives scene changes.
    static ColonyData& Live();
    /// Overwrites the live record, and returns it.
    static ColonyData& Load(const ColonyData& loaded);

    /// With the companion.
    int ColonistCount() const { return static_cast<int>(colonists.size()) + (companionColonist ? 1 : 0); }
};

} // namespace ironhold
