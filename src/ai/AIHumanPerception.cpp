// What a character sees, and what it finds lying about.

#include "ai/AIHuman.h"

#include "characters/weapons/Gun.h"
#include "core/util/LayerMasks.h"
#include "engine/physics/Physics.h"

namespace ironhold {
namespace {

constexpr Vec3 eyeHeight{0, 1.5f, 0};
constexpr int ignoredByCastsLayer = 2;

/// How far from the middle of a friend a shot must pass: a body's radius, and room for the spread.
constexpr float friendClearance = 0.8f;

constexpr int scanGroups = 8;
constexpr float scanStagger = 0.25f;
/// How many of the nearest colliders a scan considers.
constexpr std::size_t scanSize = 4;

/// The solid colliders of `layers` around a character, nearest first.
std::span<Collider*> Around(const AIHuman& character, float radius, LayerMask layers, std::span<Collider*> buffer) {
    const QueryFilter filter{character.GetObject().GetPartition(), layers, Triggers::Ignore};
    return Physics::OverlapSphere(character.Position(), radius, filter, buffer);
}

Collider* Nearest(const AIHuman& character, float radius, LayerMask layers) {
    // The slot starts out null, which is what the caller gets when nothing is in range.
    std::array<Collider*, 1> buffer{};
    Physics::OverlapSphere(character.Position(), radius, {character.GetObject().GetPartition(), layers}, buffer);
    return buffer.front();
}

bool IsTransformValidGunPickup(const Object& object) {
    return !object.Parent() && object.Get<Gun>();
}

} // namespace

Routine AIHuman::CheckForTargets() {
    // Characters start their scans in eight groups, from 0 to 1.75 seconds apart: index 10 falls
    // into group 2 and waits 0.5 seconds.
    co_await Seconds{static_cast<float>(spawnIndex % scanGroups) * scanStagger};
    while (!isDead) {
        // A target is kept while it is set, even out of sight; the scan only fills an empty place.
        if (!target)
            target = FindVisibleTarget();
        co_await Seconds{aiData.targetUpdateTime};
    }
}

Human* AIHuman::FindVisibleTarget() const {
    std::array<Collider*, scanSize> buffer;
    // The character stands at the centre of its own scan, so it and its friends can take up some
    // of the few places. ValidTarget sorts them out, and also rejects a collider without a Human
    // before the vision check uses it.
    for (const Collider* collider : Around(*this, aiData.targetRadius, LayerMasks::allHumans, buffer))
        if (Human* human = collider->GetObject().Get<Human>();
            ValidTarget(human) && PositionInVision(human->GetObject(), true))
            return human;
    return nullptr;
}

bool AIHuman::ValidTarget(const Human* human) const {
    return human && human != this && leader != human && companion.Get() != human;
}

bool AIHuman::CanSeeTarget() const {
    return target && !target->stealthActive && PositionInVision(target->GetObject(), true);
}

bool AIHuman::PositionInVision(const Object& object, bool isHuman) const {
    // The angle is measured from straight ahead, so 60 covers 120 degrees in all. It applies at
    // close range too: someone just behind the back is not seen.
    return Angle(object.Position() - Position(), GetObject().Forward()) < aiData.sightAngle &&
           IsInSightFrom(Position(), object, isHuman);
}

bool AIHuman::HasLineToTargetFrom(Vec3 position) const {
    return target && HasLineFrom(position, target->GetObject(), true);
}

bool AIHuman::IsInSightFrom(Vec3 position, const Object& object, bool isHuman) const {
    const float distance = glm::distance(position, object.Position());
    // With the default tuning, an object at distance 3 is seen through a wall, one at 10 needs a
    // clear line, and one at 14 or more is out of sight.
    if (distance < aiData.closeDistance)
        return true;
    return distance < aiData.sightDistance && HasLineFrom(position, object, isHuman);
}

bool AIHuman::HasLineFrom(Vec3 position, const Object& object, bool isHuman) const {
    const QueryFilter filter{GetObject().GetPartition(), ~MaskOf(ignoredByCastsLayer), Triggers::Ignore};
    const auto hit =
        Physics::Linecast(position + eyeHeight, object.Position() + (isHuman ? eyeHeight : Vec3{0}), filter);
    // From a place behind itself, the line goes on from where it stands.
    if (hit && hit->object == &GetObject() && position != Position())
        return HasLineFrom(Position(), object, isHuman);
    // Hitting the object itself also counts as a clear line, since the line ends inside it.
    return !hit || hit->object == &object;
}

bool AIHuman::IsFriendInLineOfFire() const {
    if (!target)
        return false;
    const Vec3 line = Flat(target->Position() - Position());
    const Vec3 along = Normalized(line);
    const auto isInTheWay = [&](const Human* ally) {
        // A friend who is down does not hold up the shot.
        if (!ally || ally->IsIncapacitated())
            return false;
        const Vec3 offset = Flat(ally->Position() - Position());
        // The friend's offset is projected onto the line of fire. With the target 10 ahead, a
        // friend 6 ahead and 0.5 to the side blocks the shot, while one 1 to the side does not. A
        // negative value means behind the shooter, and 10 or more means level with the target or
        // past it.
        const float ahead = glm::dot(offset, along);
        return ahead > 0 && ahead < glm::length(line) && glm::distance(offset, along * ahead) < friendClearance;
    };
    return isInTheWay(leader.Get()) || isInTheWay(companion.Get());
}

Object* AIHuman::FindClosestGun() {
    std::array<Collider*, scanSize> buffer;
    for (const Collider* collider : Around(*this, aiData.targetRadius, LayerMasks::items, buffer)) {
        Object& object = collider->GetObject();
        if (!IsTransformValidGunPickup(object))
            continue;
        if (glm::distance(Position(), object.Position()) < aiData.pickupRadius)
            PickupNearbyItem();
        // The gun is returned even when the pickup above was tried, so a result does not mean that
        // there is still somewhere to walk.
        return &object;
    }
    return nullptr;
}

bool AIHuman::PickupNearbyItem() {
    const Collider* collider = Nearest(*this, aiData.pickupRadius, LayerMasks::items);
    return collider && PickupItem(collider->GetObject().Get<Item>());
}

Collider* AIHuman::GetNearbyLootCollider() const {
    return Nearest(*this, aiData.lootNearbyRadius, LayerMasks::loot);
}

void AIHuman::MoveToNearbyLoot() {
    const Collider* collider = GetNearbyLootCollider();
    if (!collider)
        return OnLootEnd();
    SetDestination(collider->GetObject().Position());
    // A container that already touches the trigger would send no new contact, and looting would
    // not start. It comes after the destination, because StartLoot clears the path and a
    // destination set later would lead the character away again.
    RenewContacts();
}

} // namespace ironhold
