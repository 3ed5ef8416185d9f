/*
 * Plays the local player in a raid, one frame per call to Act. Plan runs at intervals and sets the
 * quarry, whether it is in sight, and the waypoint; Act then moves and turns the player by these
 * and lets Shoot and Throw act when their times have come. The timers hold moments of Time::Now,
 * so each activity keeps its own pace whatever the frame length.
 */
#include "bench/Fighter.h"

#include "ai/Raider.h"
#include "bench/ChildProcess.h"
#include "characters/player/Player.h"
#include "characters/weapons/BaseBullet.h"
#include "characters/weapons/Gun.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavMesh.h"
#include "engine/scene/World.h"
#include "items/inventory/InventoryManager.h"

namespace ironhold {
namespace {

constexpr int ampleHealth = 10'000;
constexpr double searchSeconds = 2;
constexpr double planSeconds = 0.3;
constexpr double shotSeconds = 0.4;
constexpr double throwSeconds = 10;
// Also the length of the sight ray, so a raider farther away than this counts as unseen and is
// approached instead.
constexpr float firingRange = 12;
constexpr float meshReach = 3;
constexpr Vec3 chestHeight{0, 1, 0};

Human* NearestRaider(Vec3 position) {
    std::vector<Raider*> raiders = World::FindAll<Raider>();
    std::erase_if(raiders, [](const Raider* raider) { return raider->IsIncapacitated(); });
    const auto distance = [position](const Raider* raider) { return glm::distance(raider->Position(), position); };
    // std::ranges::min must not be given an empty range, so null stands for no raider left
    // standing.
    return raiders.empty() ? nullptr : std::ranges::min(raiders, {}, distance);
}

// The ray starts at chest height, and what it hits must be the raider's own object: a hit on
// anything else, or none within range, counts as no sight.
bool CanHit(const Player& player, const Human& other) {
    const Vec3 toOther = other.Position() - player.Position();
    const auto hit = Physics::Raycast(player.Position() + chestHeight, Normalized(toOther), firingRange,
                                      {player.GetObject().GetPartition(), shotLayers, Triggers::Ignore});
    return hit && hit->object == &other.GetObject();
}

} // namespace

void Fighter::Act() {
    Player* player = Player::Local();
    if (!player)
        Abandon("the player is out of the raid");
    // Comes before the early returns, so that health is refilled even while the player is busy or
    // has no quarry.
    player->stats.health = player->stats.maxHealth = ampleHealth;

    if (Time::Now() >= nextPlan)
        Plan(*player);
    if (!quarry || player->IsBusy())
        return;

    const Vec3 ahead = Normalized(Flat(waypoint - player->Position()));
    // In sight of its quarry it circles, as a player does who would not be hit.
    const Vec3 way = seesQuarry ? Axis::right : player->GetObject().ToLocalDirection(ahead);
    const Vec3 facing = seesQuarry ? quarry->Position() - player->Position() : ahead;
    player->UpdateMovement({way.x, way.z});
    // The angle is measured from the z axis towards x: facing (0, 0, 1) gives 0 degrees and (1, 0,
    // 0) gives 90.
    player->UpdateRotation(AngleAxis(glm::degrees(std::atan2(facing.x, facing.z)), Axis::up));

    if (Time::Now() >= nextShot)
        Shoot(*player);
    if (seesQuarry && Time::Now() >= nextThrow)
        Throw(*player);
}

void Fighter::RequireFight() const {
    if (shots == 0)
        Abandon("it never came to a fight");
}

void Fighter::Plan(Player& player) {
    nextPlan = Time::Now() + planSeconds;
    // A fallen quarry is replaced at the next plan, but a standing one is kept until the search is
    // due, even if another raider comes nearer.
    if (Time::Now() >= nextSearch || (quarry && quarry->IsIncapacitated())) {
        nextSearch = Time::Now() + searchSeconds;
        quarry = NearestRaider(player.Position());
    }
    if (!quarry)
        return;
    seesQuarry = CanHit(player, *quarry);
    const std::vector<Vec3> path = NavMesh::FindPath(player.Position(), quarry->Position(), meshReach);
    // Corners within a distance of 1 count as reached: with corners 0.4 and 3 away, the second
    // becomes the waypoint. Without a farther corner, or without a path, the player heads straight
    // for the quarry.
    const auto next =
        std::ranges::find_if(path, [&](Vec3 corner) { return glm::length(Flat(corner - player.Position())) > 1; });
    waypoint = next == path.end() ? quarry->Position() : *next;
}

void Fighter::Shoot(Player& player) {
    nextShot = Time::Now() + shotSeconds;
    const Gun* gun = player.equippedGun.Get();
    if (!gun) {
        if (!player.equipping)
            player.UpdateEquipActiveItem();
    } else if (!gun->magazine->HasAmmo()) {
        if (!player.HasMagForEquippedGun())
            player.AddMagazineToInventory(
                InventoryManager::Instance()->GetInventoryGunByAmmoType(gun->gunStats->ammoType)->CreateMagazine());
        Input::SendClick("<Touch>/reload");
    } else if (seesQuarry) {
        Input::SendClick("<Touch>/fire");
        // Counts only clicks made with the quarry in sight, which is what RequireFight relies on.
        ++shots;
    }
}

// The new grenade is added after the click, so a player who has none gets one on this turn and can
// throw it on the next, 10 seconds later at the earliest.
void Fighter::Throw(Player& player) {
    if (player.HasExplosive())
        Input::SendClick("<Touch>/grenade");
    player.CmdAddExplosive(InventoryManager::Instance()->GetKind<ExplosiveData>("Grenade")->CreateCraftedItem());
    nextThrow = Time::Now() + throwSeconds;
}

} // namespace ironhold
