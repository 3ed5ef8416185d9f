// Pickups and drops, explosives and consumables, and whole loadouts.

#include "characters/human/Human.h"

#include "characters/body/HumanAnimations.h"
#include "characters/explosives/Explosive.h"
#include "characters/human/KnownItems.h"
#include "characters/items/Armor.h"
#include "characters/items/Consumable.h"
#include "characters/weapons/Gun.h"
#include "core/audio/AudioEvent.h"
#include "engine/base/Log.h"
#include "engine/net/NetworkServer.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Assets.h"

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
        CmdThrowExplosive();
    usingExplosive = false;
}

void Human::OnCmdThrowExplosive() {
    const ExplosiveData next = GetNextExplosive();
    if (!next.IsValid())
        return;
    NetworkServer::ChargeSender();
    explosives.RemoveAt(0);
    const auto onCreated = [this](Object* object) {
        if (!object) {
            Log::Error("Error creating explosive gun");
            return;
        }
        NetworkSpawn(*object);
        RpcThrowExplosive(object, this);
    };
    const Placement placement{.position = ReleasePoint(GetObject()), .partition = GetObject().GetPartition()};
    Assets::Create(ItemKeys::Networked(next.prefabName), placement, {this, onCreated});
}

void Human::OnRpcThrowExplosive(Ref<Object> explosiveObj, Ref<Human> owner) {
    Explosive* explosive = explosiveObj ? explosiveObj->Get<Explosive>() : nullptr;
    if (!explosive || explosive->IsLive())
        return;
    if (explosive->explosiveStats->explosiveType == ExplosiveType::Throwable)
        explosiveObj->Get<RigidBody>()->SetVelocity((GetObject().Forward() + Axis::up * throwLift) * throwSpeed);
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
