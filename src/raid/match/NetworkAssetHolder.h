/*
 * Holds the default keys that MatchSpawner hands to SpawnAsset, as plain strings that can be
 * replaced in each spawner's own copy.
 */
#pragma once

#include "items/records/ItemData.h"

#include <string>

namespace ironhold {

/// The catalogue keys of what a server places in a match.
struct NetworkAssetHolder {
    std::string ak47Prefab = ItemKeys::Networked("AK47");
    std::string m1911Prefab = ItemKeys::Networked("M1911");
    std::string shotgunPrefab = ItemKeys::Networked("Shotgun");
    std::string grenadePrefab = ItemKeys::Networked("Grenade");
    std::string nailBombPrefab = ItemKeys::Networked("NailBomb");
    std::string pipeBombPrefab = ItemKeys::Networked("PipeBomb");
    // The crateSizes table in MatchSpawner.cpp picks among these four by pointer to member, so a
    // further size needs an entry there too.
    std::string crateSmallPrefab = ItemKeys::Networked("CrateSmall");
    std::string crateMediumPrefab = ItemKeys::Networked("CrateMedium");
    std::string crateLargePrefab = ItemKeys::Networked("CrateLarge");
    std::string crateExtraLargePrefab = ItemKeys::Networked("CrateExtraLarge");
    std::string raiderPrefab = "Prefabs/Raider";
    std::string colonistPrefab = "Prefabs/Colonist";
};

} // namespace ironhold
