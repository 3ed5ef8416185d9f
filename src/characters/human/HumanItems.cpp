// Pickups and drops, explosives and consumables, and whole loadouts.

#include "characters/human/Human.h"

#include "characters/body/HumanAnimations.h"
#include "characters/explosives/Explosive.h"
#include "characters/human/KnownItems.h"
#include "characters/items/Armor.h"
#include "characters/items/Consumable.h"
#include "characters/weapons/Gun.h"
#include "core/audio/AudioEvent.h"
#include "core/util/LayerMasks.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/net/NetworkServer.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Assets.h"

#include <optional>

namespace ironhold {
namespace {

namespace Params = HumanAnimations::Params;

constexpr float dropHeight = 1.5f;
constexpr float dropSpeed = 2.4f;
constexpr float dropLift = 0.5f;

constexpr float throwHeight = 1;
constexpr float throwReach = 1;
constexpr float throwSpeed = 8;
constexpr float throwLift = 0.5f;

// A throw at someone lands at their feet, along an arc that nothing solid stands in where there is one.
/// Off to the side by more than this, or farther than `Human::longestAimedThrow`, it is a throw straight ahead.
constexpr float aimedThrowDegrees = 45;
constexpr float shortestAimedThrow = 1;
constexpr float fastestThrow = 15;
/// The rises of the arcs that it tries, in order: the plain throw's, flatter ones under a roof, and a lob over low
/// cover.
constexpr float farthestLift = 1;
constexpr std::array aimedThrowLifts{throwLift, 0.35f, 0.2f, farthestLift};
/// Three seconds of flight, longer than any arc within reach.
constexpr int longestFlightSteps = 150;
/// Lower than this over its aim, a body has landed.
constexpr float landedHeight = 0.3f;
/// How fast a bomb that has landed slows as it bounces and rolls on, in metres a second each second.
constexpr float rollBraking = 12.5f;
/// Enough to find a throw's speed to within a millimetre's landing.
constexpr int speedHalvings = 20;
/// Farther than this past its aim, a throw along a rise has missed it. Up on something near, the slowest throw that
/// rises to it may come down a little past it, well within a blast.
constexpr float overshootTolerance = 1;

/// By `ConsumableType`, which is also the order of the healing sound's clips.
constexpr std::array healTriggers{Params::Bandage, Params::FirstAid, Params::MedKit};

/// An arm's length ahead, but not on the far side of a wall that the thrower stands against.
Vec3 ReleasePoint(const Object& thrower) {
    constexpr float wallClearance = 0.2f;
    const Vec3 chest = Flat(thrower.Position()) + Axis::up * throwHeight;
    const Vec3 forward = thrower.Forward();
    const auto hit =
        Physics::Raycast(chest, forward, throwReach, {thrower.GetPartition(), allLayers, Triggers::Ignore});
    return chest + forward * (hit ? std::max(hit->distance - wallClearance, 0.0f) : throwReach);
}

/// A thrown body's path, stepped as the physics steps it: gravity, then the air's damping, then the move.
struct Flight {
    Vec3 release;
    Vec3 velocity;
    float damping;

    /// How far along the ground it has come when it falls to `level`, having risen to it first where it starts below,
    /// and how fast it then goes along it. One that starts below and tops out short of it never lands there.
    struct Landing {
        float distance;
        float speed;
        bool reached;
    };

    template <class Visit>
    Landing Fly(float level, Visit visit) const {
        Vec3 at = release;
        Vec3 speed = velocity;
        bool reached = at.y > level;
        for (int step = 0; step < longestFlightSteps && (at.y > level || speed.y > 0); ++step) {
            speed = (speed + Physics::gravity * Time::physicsStep) / (1 + damping * Time::physicsStep);
            const Vec3 next = at + speed * Time::physicsStep;
            if (!visit(at, next))
                break;
            at = next;
            reached |= at.y > level;
        }
        return {glm::length(Flat(at - release)), glm::length(Flat(speed)), reached};
    }

    Landing Land(float level) const {
        return Fly(level, [](Vec3, Vec3) { return true; });
    }

    bool IsClear(const Object& thrower, float level) const {
        const QueryFilter solids{thrower.GetPartition(), allLayers & ~LayerMasks::allHumans, Triggers::Ignore};
        bool clear = true;
        Fly(level, [&](Vec3 from, Vec3 to) { return clear = !Physics::Linecast(from, to, solids); });
        return clear;
    }
};

/// The speed along the rise `lift` at which a body thrown from `release` comes to rest at `aim`: it flies as far as
/// the aim less what it rolls on after landing. Farther flights need more speed, so the speed is halved in on. None
/// where the arm cannot throw that far along that rise, or can only throw past a raised aim.
std::optional<float> SpeedToReach(Vec3 release, Vec3 aim, float lift, float damping) {
    const Vec3 way = Flat(aim - release);
    const float distance = glm::length(way);
    const Vec3 direction = Normalized(way / distance + Axis::up * lift);
    // A throw too slow to rise to a raised aim falls short of it, however far it would roll below.
    const auto rest = [&](float speed) {
        const Flight::Landing landing = Flight{release, direction * speed, damping}.Land(aim.y + landedHeight);
        return landing.reached ? landing.distance + landing.speed * landing.speed / (2 * rollBraking) : 0.0f;
    };
    if (rest(fastestThrow) < distance)
        return std::nullopt;
    float slower = 0;
    float faster = fastestThrow;
    for (int halving = 0; halving < speedHalvings; ++halving) {
        const float speed = (slower + faster) / 2;
        (rest(speed) < distance ? slower : faster) = speed;
    }
    // Where the slowest throw that rises to a raised aim comes down beyond it, no speed along this rise rests there.
    if (rest(faster) > distance + overshootTolerance)
        return std::nullopt;
    return faster;
}

/// The plain throw goes along the thrower's facing. An aimed one takes the first arc that is clear, or else the first
/// that its arm can throw, which at least goes the way that it was aimed.
Vec3 ThrowVelocity(const Object& thrower, Vec3 release, Vec3 aim, float damping) {
    const Vec3 plain = (thrower.Forward() + Axis::up * throwLift) * throwSpeed;
    const Vec3 way = Flat(aim - release);
    const float distance = glm::length(way);
    // The reach is the thrower's, and the release is up to an arm's length nearer the aim or farther from it.
    if (aim == Vec3{} || !std::isfinite(distance) || !std::isfinite(aim.y) || distance < shortestAimedThrow ||
        distance > Human::longestAimedThrow + throwReach)
        return plain;
    std::optional<Vec3> thrown;
    for (const float lift : aimedThrowLifts) {
        // An aim on a roof may be out of reach of the flatter arcs.
        const std::optional<float> speed = SpeedToReach(release, aim, lift, damping);
        if (!speed)
            continue;
        const Flight flight{release, Normalized(way / distance + Axis::up * lift) * *speed, damping};
        if (flight.IsClear(thrower, aim.y + landedHeight))
            return flight.velocity;
        thrown = thrown.value_or(flight.velocity);
    }
    // Out of reach along every rise: as far as the arm throws, that way.
    return thrown.value_or(Normalized(way / distance + Axis::up * farthestLift) * fastestThrow);
}

template <class Data>
void Refill(SyncedList<Data>& slots, const std::vector<Data>& items) {
    slots.Clear();
    for (const Data& item : items)
        slots.Add(item);
}

} // namespace

// Picking up

bool Human::PickupItem(Item* item) {
    if (!item || item->GetObject().Parent() || !AddItemToInventory(*item))
        return false;
    SetAnimationTrigger(Params::PickupItem);
    PlayOneShot(pickupAudio);
    return true;
}

bool Human::AddItemToInventory(Item& item) {
    if (auto* gun = dynamic_cast<Gun*>(&item))
        return AddGun(*gun);
    if (auto* armor = dynamic_cast<Armor*>(&item))
        return AddArmor(*armor);
    if (auto* explosive = dynamic_cast<Explosive*>(&item))
        return AddExplosive(*explosive);
    if (auto* consumable = dynamic_cast<Consumable*>(&item))
        return AddConsumable(*consumable);
    return false;
}

bool Human::AddExplosive(Explosive& explosive) {
    if (explosive.IsLive())
        return false;
    CmdPickupExplosive(explosive.GetObject());
    return true;
}

bool Human::AddConsumable(Consumable& consumable) {
    CmdPickupConsumable(consumable.GetObject());
    return true;
}

void Human::OnCmdPickupExplosive(Ref<Object> explosiveObj) {
    const Explosive* explosive = explosiveObj ? explosiveObj->Get<Explosive>() : nullptr;
    if (!explosive || explosive->IsLive())
        return;
    OnCmdAddExplosive(explosive->GetExplosiveData());
    NetworkDestroy(*explosiveObj);
}

void Human::OnCmdPickupConsumable(Ref<Object> consumableObj) {
    const Consumable* consumable = consumableObj ? consumableObj->Get<Consumable>() : nullptr;
    if (!consumable)
        return;
    OnCmdAddConsumable(consumable->GetConsumableData());
    NetworkDestroy(*consumableObj);
}

template <class Data>
void Human::AddToSlots(SyncedList<Data>& slots, int slotCount, const Data& item) {
    if (!KnownItems::Accept(item))
        return;
    if (std::ssize(slots) < slotCount)
        return slots.Add(item);
    const auto last = static_cast<std::size_t>(slotCount - 1);
    DropItem(slots[last]);
    slots.Set(last, item);
}

void Human::OnCmdAddExplosive(const ExplosiveData& newExplosiveData) {
    AddToSlots(explosives, maxExplosivesCount, newExplosiveData);
}

void Human::OnCmdAddConsumable(const ConsumableData& newConsumableData) {
    AddToSlots(consumables, maxConsumableCount, newConsumableData);
}

// Dropping

void Human::OnCmdDropExplosive(const ExplosiveData& explosiveData) {
    if (KnownItems::Accept(explosiveData))
        DropItem(explosiveData);
}

void Human::OnCmdDropConsumable(const ConsumableData& consumableData) {
    if (KnownItems::Accept(consumableData))
        DropItem(consumableData);
}

void Human::DropItem(const IHasPrefabName& item) {
    Drop(item.GetPrefabName(), "Error dropping item");
}

void Human::Drop(const std::string& prefabName, std::string_view error, std::function<void(Object&)> prepare) {
    if (!NetworkServer::Require("Human::Drop"))
        return;
    NetworkServer::ChargeSender();
    const auto onCreated = [this, error, prepare = std::move(prepare)](Object* object) {
        if (!object) {
            Log::Error("{}", error);
            return;
        }
        if (prepare)
            prepare(*object);
        NetworkSpawn(*object);
        AddDropVelocity(*object);
    };
    const Placement placement{.position = Flat(Position()) + Axis::up * dropHeight,
                              .partition = GetObject().GetPartition()};
    Assets::Create(ItemKeys::Networked(prefabName), placement, {this, onCreated});
}

void Human::AddDropVelocity(Object& obj) const {
    obj.Get<RigidBody>()->SetVelocity(GetObject().Forward() * dropSpeed + Axis::up * dropLift);
}

// Explosives

Vec3 Human::ThrowAim() const {
    if (!target || target->isDead)
        return {};
    const Vec3 offset = Flat(target->Position() - Position());
    const bool isAhead = Angle(offset, GetObject().Forward()) <= aimedThrowDegrees;
    return isAhead && glm::length(offset) <= longestAimedThrow ? Flat(target->Position()) : Vec3{};
}

void Human::UseExplosive() {
    const ExplosiveData next = GetNextExplosive();
    if (!next.IsValid() || usingExplosive)
        return;
    usingExplosive = true;
    if (next.explosiveType == ExplosiveType::Throwable)
        SetAnimationTrigger(Params::GrenadeThrow);
    else
        GrenadeInHand();
}

void Human::GrenadeInHand() {
    PlayOneShot(throwAudio);
    if (HasAuthority())
        CmdThrowExplosive(ThrowAim());
    usingExplosive = false;
}

void Human::OnCmdThrowExplosive(Vec3 aim) {
    const ExplosiveData next = GetNextExplosive();
    if (!next.IsValid())
        return;
    NetworkServer::ChargeSender();
    explosives.RemoveAt(0);
    const Vec3 release = ReleasePoint(GetObject());
    const auto onCreated = [this, release, aim](Object* object) {
        if (!object) {
            Log::Error("Error creating explosive gun");
            return;
        }
        // Worked out here, so that every copy flies the same way whatever it knows of the thrower's aim, and through
        // the air as this body meets it.
        const RigidBody* body = object->Get<RigidBody>();
        const Vec3 velocity = ThrowVelocity(GetObject(), release, aim, body ? body->damping : 0);
        NetworkSpawn(*object);
        RpcThrowExplosive(object, this, velocity);
    };
    const Placement placement{.position = release, .partition = GetObject().GetPartition()};
    Assets::Create(ItemKeys::Networked(next.prefabName), placement, {this, onCreated});
}

void Human::OnRpcThrowExplosive(Ref<Object> explosiveObj, Ref<Human> owner, Vec3 velocity) {
    Explosive* explosive = explosiveObj ? explosiveObj->Get<Explosive>() : nullptr;
    if (!explosive || explosive->IsLive())
        return;
    if (explosive->explosiveStats->explosiveType == ExplosiveType::Throwable)
        explosiveObj->Get<RigidBody>()->SetVelocity(ClampLength(velocity, fastestThrow));
    explosive->Trigger(owner.Get());
}

// Consumables

void Human::UseConsumable() {
    const ConsumableData next = GetNextConsumable();
    if (!next.IsValid() || !IsKnown(next.consumableType) || stats.health >= stats.maxHealth)
        return;
    SetAnimationTrigger(healTriggers[static_cast<std::size_t>(next.consumableType)]);
    healAudio->Play(*audioSource, static_cast<int>(next.consumableType));
    HealDamage(next.healAmount);
    CmdUseConsumable();
}

void Human::OnCmdUseConsumable() {
    if (HasConsumable())
        consumables.RemoveAt(0);
}

// Loadouts

void Human::SetLoadout(const Loadout& loadout) {
    magazines.Clear();
    AddMagazinesToInventory(loadout.magazines);
    CmdSetLoadout(loadout);
}

void Human::OnCmdSetLoadout(Loadout newLoadout) {
    NetworkServer::ChargeSender();
    KnownItems::Mend(newLoadout);
    for (const Holsters holster : gunHolsters)
        *GunRecord(holster) = *newLoadout.GunAt(holster);
    armorData = newLoadout.armorData;
    Refill(explosives, newLoadout.explosives);
    Refill(consumables, newLoadout.consumables);
}

Loadout Human::GetLoadout() const {
    return {.gunDataRightShoulder = GetGunData(Holsters::RightShoulder),
            .gunDataLeftShoulder = GetGunData(Holsters::LeftShoulder),
            .gunDataRightHip = GetGunData(Holsters::RightHip),
            .armorData = armorData,
            .explosives = explosives.Items(),
            .consumables = consumables.Items(),
            .magazines = GetAllMagazines()};
}

} // namespace ironhold
