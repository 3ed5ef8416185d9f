/*
 * Orders raiders, crates, companions and items for a match and books each one as it arrives. All
 * of them go through SpawnAsset, which has the object created, spawns it on the server, lets a
 * callback dress it and enter it in one of the match's sets, and then maps it to the match.
 * GetSpawnPoints has to run on the loaded map before HandleMatchSpawns, or there are no points to
 * use. Callbacks run later than the order, so they hold a leader by Ref.
 */
#include "raid/match/MatchSpawner.h"

#include "ai/Raider.h"
#include "colony/Colonist.h"
#include "core/util/NavMeshUtils.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/net/NetworkManager.h"
#include "engine/scene/Assets.h"
#include "items/CharacterStaticData.h"
#include "raid/loot/Loot.h"
#include "raid/match/MatchInterestManager.h"
#include "raid/places/Place.h"

#include <algorithm>

namespace ironhold {
namespace {

constexpr Seconds crowdedRetryTime{6};
constexpr float followerChance = 0.3f;
constexpr float followerDistance = 4;

constexpr int highestRoll = 100;
// Sorted from the highest threshold down, as the search takes the first entry that the roll
// reaches. Rolls of 96 to 100 give the extra large crate, 88 to 95 the large, 60 to 87 the medium
// and 1 to 59 the small one.
constexpr std::array<MatchSpawner::CrateSize, 4> crateSizes{{
    {96, &NetworkAssetHolder::crateExtraLargePrefab, 350, 450},
    {88, &NetworkAssetHolder::crateLargePrefab, 250, 350},
    {60, &NetworkAssetHolder::crateMediumPrefab, 150, 250},
    {1, &NetworkAssetHolder::crateSmallPrefab, 50, 150},
}};

void AppendChildrenOf(const char* tag, std::vector<Transform>& points) {
    if (const Object* root = World::FindByTag(tag))
        for (const Object* child : root->Children())
            points.push_back(child->WorldTransform());
}

} // namespace

// Points

void MatchSpawner::GetSpawnPoints() {
    lootSpawns.clear();
    AppendChildrenOf(Place::lootSpawnPointsTag, lootSpawns);

    raiderSpawns.clear();
    // Raiders may also use the places where players start. The distance check, made anew for each
    // wave, leaves out those with a player near.
    for (const Object* start : NetworkManager::StartPositions())
        raiderSpawns.push_back(start->WorldTransform());
    AppendChildrenOf(Place::raiderSpawnPointsTag, raiderSpawns);
}

std::vector<Transform> MatchSpawner::GetSpawnPoints(const Match& match) const {
    std::vector<Transform> usable = raiderSpawns;
    for (const Ref<Connection>& connection : match.Players())
        if (const NetworkIdentity* player = connection ? connection->GetPlayer() : nullptr)
            std::erase_if(usable, [position = player->GetObject().Position()](const Transform& point) {
                return glm::distance(point.position, position) < spawnDistance;
            });
    return usable;
}

// Filling a match

void MatchSpawner::HandleMatchSpawns(Match& match) {
    if (match.IsBackgroundMatch()) {
        Log::Info("Server background match, nothing to spawn");
        return;
    }
    AddRaidersToMatch(match);
    SpawnLoot(match);
}

void MatchSpawner::SpawnAsset(Match& match, const std::string& key, const Transform& at,
                              std::function<void(NetworkIdentity&)> onAssetCreated) {
    const auto spawn = [this, &match, onAssetCreated = std::move(onAssetCreated)](Object* object) {
        if (!object) {
            Log::Error("Error spawning network reference");
            return;
        }
        // The server may have stopped while the asset was on order; the object is then destroyed
        // without having been spawned.
        if (!NetworkServer::IsActive()) {
            object->Destroy();
            return;
        }
        NetworkIdentity& identity = *object->Get<NetworkIdentity>();
        NetworkServer::Spawn(*object);
        onAssetCreated(identity);
        // Until the object is mapped, CollectObservers finds no match for it and so no observers.
        // Coming last, this shows it to the players fully dressed.
        matchInterestManager->AddToMatch(identity, match);
    };
    // The match owns the request, and never outlives the spawner.
    Assets::Create(key, {.position = at.position, .rotation = at.rotation, .partition = match.partition},
                   {&match, spawn});
}

// Raiders

Routine MatchSpawner::SpawnRaiders(Ref<Match> match) {
    // The routine outlives the call that starts it and may outlive the match, so it holds a Ref
    // and tests it again after waiting.
    std::vector<Transform> points = GetSpawnPoints(*match);
    while (points.empty()) {
        co_await crowdedRetryTime;
        if (!match)
            co_return;
        points = GetSpawnPoints(*match);
    }
    co_await NextFrame{};

    std::size_t index = 0;
    // HumanCount is read once and counted up here, because a raider joins the match only when its
    // asset arrives. With 2 players and 5 others, count runs from 7 to 11 and five raiders are
    // ordered, one a frame; given three points they use 0, 1, 2, 0 and 1.
    for (int count = match ? match->HumanCount() : 0; match && count < maxHumans; ++count) {
        CreateRaider(*match, points[index], static_cast<int>(index), nullptr);
        index = (index + 1) % points.size();
        co_await NextFrame{};
    }
}

void MatchSpawner::CreateRaider(Match& match, const Transform& spawn, int index, Human* leader) {
    // Kept apart from the Ref, which is null for a raider without a leader and also for a follower
    // whose leader was destroyed in the meantime. The flag stops such a follower from drawing a
    // follower of its own.
    const bool isFollower = leader != nullptr;
    const auto dress = [this, &match, spawn, index, isFollower,
                        leader = Ref<Human>{leader}](NetworkIdentity& identity) {
        Raider& raider = *identity.GetObject().Get<Raider>();
        raider.skin = CharacterStaticData::GetRandomSkin();
        raider.spawnIndex = index;
        identity.GiveAuthorityToServer();
        match.AddAIHuman(identity);

        if (leader) {
            leader->SetCompanion(raider);
        } else if (!isFollower && Random::Value() < followerChance) {
            const Vec3 nearby = NavMeshUtils::GetNavMeshRandomPointSphere(spawn.position, followerDistance);
            // Passing this raider as the leader makes the new one a follower, so the chain ends
            // there.
            CreateRaider(match, {.position = nearby, .rotation = spawn.rotation}, index, &raider);
        }
    };
    SpawnAsset(match, assets.raiderPrefab, spawn, dress);
}

// Crates

const MatchSpawner::CrateSize& MatchSpawner::CrateSizeForRoll(int roll) {
    // The search stops short of the last entry and so returns it when no other fits. A roll of 90
    // misses 96, reaches 88 and gives the large crate; a roll of 40 reaches none of the first
    // three and gives the small one.
    return *std::find_if(crateSizes.begin(), crateSizes.end() - 1,
                         [roll](const CrateSize& size) { return roll >= size.lowestRoll; });
}

void MatchSpawner::SpawnLoot(Match& match) {
    for (const Transform& point : lootSpawns)
        CreateLoot(match, point);
}

void MatchSpawner::CreateLoot(Match& match, const Transform& spawnPoint) {
    const CrateSize& size = CrateSizeForRoll(Random::Range(1, highestRoll + 1));
    // The size can be captured by reference because it lies in crateSizes, which lasts as long as
    // the program.
    SpawnAsset(match, assets.*size.prefab, spawnPoint, [&match, &size](NetworkIdentity& identity) {
        Loot& crate = *identity.GetObject().Get<Loot>();
        const int weaponResources = Random::Range(size.minLoot, size.maxLoot);
        const int colonyResources = Random::Range(size.minLoot, size.maxLoot);
        crate.SetLootData({crate.lootData, weaponResources, colonyResources});
        match.AddLoot(identity);
    });
}

// Companions

void MatchSpawner::SpawnCompanionForMatch(Connection& playerConn, SharedColonist companionData, Match& match) {
    // The connection must have its character by now. The companion is ordered for a spot beside
    // it, taken from where the player stands at this moment.
    const Object& player = playerConn.GetPlayer()->GetObject();
    const auto dress = [&match, companionData, leader = Ref<Human>{player.Get<Human>()}](NetworkIdentity& identity) {
        // The player may have gone while the asset was on order, and a companion is not kept
        // without its leader.
        if (!leader || !leader->Identity()->IsSpawned()) {
            NetworkServer::Destroy(identity.GetObject());
            return;
        }
        Colonist& colonist = *identity.GetObject().Get<Colonist>();
        colonist.skin = companionData->skin;
        colonist.SetColonistData(companionData);
        identity.GiveAuthorityToServer();
        match.AddAIHuman(identity);
        leader->SetCompanion(colonist);
    };
    SpawnAsset(match, assets.colonistPrefab, {.position = player.Position() + player.Right()}, dress);
}

// The arsenal

void MatchSpawner::SpawnWeapons(Match& match) {
    constexpr float dropHeight = 2;
    const Vec3 guns = Flat(GetObject().Position()) + Axis::up * dropHeight;
    const Vec3 explosives = GetObject().Position() + Vec3{0, dropHeight, -2};
    const auto place = [&](const std::string& item, Vec3 row, std::initializer_list<float> offsets) {
        // Offsets run along the right axis: the guns stand at 1, 3, 6, 10 and 15, the explosives
        // in a row of their own from -2 to 2.
        for (const float offset : offsets)
            SpawnItem(item, row + Axis::right * offset, match);
    };
    place(assets.ak47Prefab, guns, {1, 3});
    place(assets.shotgunPrefab, guns, {6});
    place(assets.m1911Prefab, guns, {10, 15});
    place(assets.grenadePrefab, explosives, {-2, -1});
    place(assets.nailBombPrefab, explosives, {0, 1});
    place(assets.pipeBombPrefab, explosives, {2});
}

void MatchSpawner::SpawnItem(const std::string& item, Vec3 position, Match& match) {
    SpawnAsset(match, item, {.position = position}, [&match](NetworkIdentity& identity) { match.AddItem(identity); });
}

void MatchSpawner::DestroyMatchSpawns(const Match& match) {
    for (NetworkIdentity* identity : match.GetAllIdentities())
        NetworkServer::Destroy(identity->GetObject());
}

} // namespace ironhold
