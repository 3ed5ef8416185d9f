// Keeping one gun object for each of the server's gun records, and picking guns up and dropping them.

#include "characters/human/Human.h"

#include "characters/human/KnownItems.h"
#include "characters/weapons/Gun.h"
#include "engine/base/Log.h"
#include "engine/net/NetworkServer.h"
#include "engine/scene/Assets.h"

namespace ironhold {
namespace {

// Counts from the first of gunHolsters, so the gun holsters' values must be consecutive. None has
// no slot in gunOrders.
std::size_t IndexOf(Holsters gunHolster) {
    return static_cast<std::size_t>(gunHolster) - static_cast<std::size_t>(gunHolsters.front());
}

// `b` is taken by value so that its magazine can be overwritten before the comparison. Two equal
// records pass as well.
bool DiffersOnlyInMagazine(const GunData& a, GunData b) {
    b.magazine = a.magazine;
    return a == b;
}

} // namespace

// Goes by the gun objects, not the records: a gun that is still loading does not count yet.
bool Human::HasGun() const {
    return std::ranges::any_of(gunHolsters,
                               [this](Holsters holster) { return holsteredGuns.HasGunAtHolster(holster); });
}

Synced<GunData>* Human::GunRecord(Holsters holster) {
    switch (holster) {
    case Holsters::RightShoulder: return &gunDataRightShoulder;
    case Holsters::LeftShoulder: return &gunDataLeftShoulder;
    case Holsters::RightHip: return &gunDataRightHip;
    default: return nullptr;
    }
}

GunData Human::GetGunData(Holsters holster) const {
    // The cast only lets a const method share GunRecord's switch; the record is just read.
    const Synced<GunData>* record = const_cast<Human*>(this)->GunRecord(holster);
    return record && record->Get().IsValid() ? record->Get() : GunData::GetEmpty();
}

Object* Human::GetTransformForHolster(Holsters holster) const {
    switch (holster) {
    case Holsters::RightShoulder:
    case Holsters::LeftShoulder: return body.spine.Get();
    case Holsters::RightHip: return body.rightHip.Get();
    default: Log::Error("Not a valid holster to get parent for"); return nullptr;
    }
}

// Following the records

void Human::SetGunDataRightShoulder(const GunData& oldGunData, const GunData& newGunData) {
    // The records are captured by copy, because the references may be gone if the call has to
    // wait.
    WhenInitialized([=, this] { FollowGunRecord(Holsters::RightShoulder, oldGunData, newGunData); });
}

void Human::SetGunDataLeftShoulder(const GunData& oldGunData, const GunData& newGunData) {
    WhenInitialized([=, this] { FollowGunRecord(Holsters::LeftShoulder, oldGunData, newGunData); });
}

void Human::SetGunDataRightHip(const GunData& oldGunData, const GunData& newGunData) {
    WhenInitialized([=, this] { FollowGunRecord(Holsters::RightHip, oldGunData, newGunData); });
}

// A refused record empties the holster, a new magazine alone keeps the gun object, and anything
// else replaces it. Going from 30 to 12 rounds in the same gun only updates it.
void Human::FollowGunRecord(Holsters holster, const GunData& oldGunData, const GunData& newGunData) {
    if (reloadingHolster == holster)
        reloadingHolster = Holsters::None;

    if (!KnownItems::Accept(newGunData)) {
        DiscardGun(holster);
        GunDropped(holster);
    } else if (!DiffersOnlyInMagazine(oldGunData, newGunData)) {
        // Discarding comes first because it raises the order's number, which SpawnGun then
        // captures. The other way round, the new gun would be thrown away on arrival.
        DiscardGun(holster);
        SpawnGun(holster, newGunData);
    } else {
        UpdateGun(holster, newGunData);
    }
}

void Human::UpdateGun(Holsters holster, const GunData& newGunData) {
    if (Gun* gun = holsteredGuns.GetGunForHolster(holster)) {
        gun->Reload(newGunData.magazine);
        Controller().OnEquippedGunUpdated(holster, newGunData);
    } else {
        // It is still being loaded, and will be dressed from its order.
        gunOrders[IndexOf(holster)].gunData = newGunData;
    }
}

void Human::DiscardGun(Holsters holster) {
    // Calls off a load still under way. One begun as number 4 finds 5 here when it finishes, and
    // destroys its object.
    ++gunOrders[IndexOf(holster)].number;
    if (Gun* gun = holsteredGuns.GetGunForHolster(holster))
        gun->GetObject().DestroyNow();
}

void Human::SpawnGun(Holsters holster, const GunData& gunData) {
    GunOrder& order = gunOrders[IndexOf(holster)];
    order.gunData = gunData;
    // `number` is a copy from the time of the request, while `order` is a reference, so that the
    // callback can compare the two and read the latest data.
    const auto onCreated = [this, holster, &order, number = order.number](Object* object) {
        Gun* gun = object ? object->Get<Gun>() : nullptr;
        if (!gun)
            Log::Error("Error creating gun");
        if (!gun || number != order.number) {
            if (object)
                object->DestroyNow();
            return;
        }
        object->SetLocalScale(Vec3{1});
        // Read from the order, not from the request, so a magazine change made by UpdateGun during
        // the load is kept.
        gun->SetGunData(order.gunData);
        holsteredGuns.SetGunForHolster(gun, holster);
        PickupGun(*gun, holster);
        // The holster may have been made the equipped one before its gun finished loading, so
        // equipping is caught up on here.
        if (holster == equippedHolster && !equippedGun)
            EquipGun(*gun, false);
        else if (holster == equippedHolster)
            FollowEquippedHolster(holster);
    };
    Assets::Create(ItemKeys::Carried(gunData.prefabName), {.parent = GetObject()}, {this, onCreated});
}

void Human::PickupGun(Gun& gun, Holsters holster) {
    gun.holster = holster;
    gun.Pickup(*this, holster);
    PutInHolster(gun);
    // Only the first gun claims the active holster; later ones leave the choice alone.
    if (activeHolster == Holsters::None)
        activeHolster = holster;
    Controller().OnGunPickedUp(holster, gun, activeHolster == holster);
}

void Human::GunDropped(Holsters holster) {
    // Only the owning copy sends the command, though each copy that follows the record gets here.
    if (holster == equippedHolster && IsOwned())
        CmdSetEquippedHolster(Holsters::None);
    if (holster == activeHolster)
        SetNextActiveHolster();
    Controller().OnGunDroped(holster);
}

void Human::SetNextActiveHolster() {
    // Searches the records, so a gun that is still loading can be chosen.
    const auto next =
        std::ranges::find_if(gunHolsters, [this](Holsters holster) { return GetGunData(holster).IsValid(); });
    activeHolster = next == gunHolsters.end() ? Holsters::None : *next;
}

// Picking up

bool Human::AddGun(Gun& gun) {
    // True means only that the pickup was requested; OnCmdPickupGun may still turn it down.
    const Holsters holster = GetGunPickupHolster(gun);
    if (holster != Holsters::None)
        CmdPickupGun(gun.GetObject(), holster);
    return holster != Holsters::None;
}

Holsters Human::GetGunPickupHolster(const Gun& gun) const {
    switch (gun.GetGunType()) {
    case GunType::LongGun: return GetLongGunPickupHolster();
    case GunType::Handgun: return Holsters::RightHip;
    default: return Holsters::None;
    }
}

Holsters Human::GetLongGunPickupHolster() const {
    // With both shoulders full and the left gun in hand, the right one is replaced, so the gun in
    // hand stays. With the left one not in hand, the left is replaced.
    const bool leftIsInHand = holsteredGuns.leftShoulder && equippedHolster == Holsters::LeftShoulder;
    return !holsteredGuns.rightShoulder || leftIsInHand ? Holsters::RightShoulder : Holsters::LeftShoulder;
}

void Human::OnCmdPickupGun(Ref<Object> gunObj, Holsters holster) {
    const Gun* gun = gunObj ? gunObj->Get<Gun>() : nullptr;
    Synced<GunData>* record = GunRecord(holster);
    if (!gun || !record)
        return;
    // Must run before the record is overwritten, since it drops what the record holds. As a swap
    // it leaves the record filled, so followers see one gun replace another and GunDropped is not
    // called.
    DropGunForHolster(holster, true);
    *record = gun->GetGunData();
    NetworkDestroy(*gunObj);
}

// Dropping

void Human::DropGunForHolster(Holsters holster, bool swapping) {
    Synced<GunData>* record = GunRecord(holster);
    if (!NetworkServer::Require("Human::DropGunForHolster") || !record)
        return;
    // Copied before the record is emptied, or there would be nothing left to drop.
    const GunData dropped = *record;
    if (!swapping)
        *record = GunData::GetEmpty();
    if (dropped.IsValid())
        DropGun(dropped);
}

void Human::DropGun(const GunData& gunData) {
    // Drop runs this before the network spawn, so the gun on the ground already has its own
    // magazine.
    Drop(gunData.prefabName, "Error dropping gun",
         [gunData](Object& object) { object.Get<Gun>()->SetGunData(gunData); });
}

} // namespace ironhold
