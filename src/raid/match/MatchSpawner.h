#pragma once

#include "items/records/ColonistData.h"
#include "raid/match/Match.h"
#include "raid/match/NetworkAssetHolder.h"

namespace ironhold {

class Human;
class MatchInterestManager;

/// Fills a server's matches with raiders, crates and companions. Each object is made in its match's partition and shown
/// to its players as soon as it is there; whatever is still on order when a match closes is never made.
class MatchSpawner : public Component {
public:
    /// No raider appears nearer than this to a player.
    static constexpr float spawnDistance = 16;

    struct CrateSize {
        /// Out of 100.
        int lowestRoll;
        std::string NetworkAssetHolder::*prefab;
        int minLoot;
        /// Exclusive.
        int maxLoot;
    };

    NetworkAssetHolder assets;
    Ref<MatchInterestManager> matchInterestManager;
    /// A wave fills a match up to this many, players included. Followers come on top.
    int maxHumans = 12;

    /// Collects the points of the map, which has just been loaded.
    void GetSpawnPoints();
    /// Those raider points that are far enough from the match's players.
    std::vector<Transform> GetSpawnPoints(const Match& match) const;
    /// A match that is down to this many gets a new wave.
    int MinRaiders() const { return maxHumans / 2; }
    static const CrateSize& CrateSizeForRoll(int roll);

    void HandleMatchSpawns(Match& match);
    void AddRaidersToMatch(Match& match) { StartRoutine(SpawnRaiders(match)); }
    /// `leader` may be null.
    void CreateRaider(Match& match, const Transform& spawn, int index, Human* leader);
    void SpawnLoot(Match& match);
    void SpawnCompanionForMatch(Connection& playerConn, SharedColonist companionData, Match& match);

    /// Lays out some guns and explosives beside the spawner, for trying them out.
    void SpawnWeapons(Match& match);
    void SpawnItem(const std::string& item, Vec3 position, Match& match);
    /// Destroys all of the match's objects, its players' characters among them.
    static void DestroyMatchSpawns(const Match& match);

private:
    Routine SpawnRaiders(Ref<Match> match);
    void CreateLoot(Match& match, const Transform& spawnPoint);
    /// `onAssetCreated` gets the object once it has been spawned, to dress it and to add it to one of the match's sets.
    void SpawnAsset(Match& match, const std::string& key, const Transform& at,
                    std::function<void(NetworkIdentity&)> onAssetCreated);

    std::vector<Transform> lootSpawns;
    std::vector<Transform> raiderSpawns;
};

} // namespace ironhold
