/*
 * Keeps a gun's model, magazine and firing component in step with its record, and passes trigger
 * pulls on to `baseFire`. `SetGunData` stores the record first, then dresses the model, hands the
 * stats on and publishes. `Pickup` has to come before `Fire`, which does nothing without an owner,
 * and before `Holster`, which uses the position chosen there.
 */
#include "characters/weapons/Gun.h"

#include "characters/human/Human.h"
#include "characters/weapons/BaseFire.h"
#include "characters/weapons/GunNetwork.h"
#include "core/audio/AudioEvent.h"
#include "core/util/LayerMasks.h"
#include "engine/physics/Physics.h"

namespace ironhold {
namespace {

constexpr float wallTestHeight = 1.5f;
constexpr float wallTestReach = 1;

void ShowTier(const GunAttachments::Attachments& attachments, int tier) {
    // Absent parts still count, so the index stays equal to the tier. With tier 2 and no part at
    // 1, parts 0 and 3 are hidden and 2 is shown.
    for (int each = 0; const Ref<Object>& attachment : attachments) {
        if (attachment)
            attachment->SetActive(each == tier);
        ++each;
    }
}

} // namespace

Object& Gun::GetMuzzleTransform() const {
    return baseFire ? baseFire->GetObject() : GetObject();
}

// Dressing

void Gun::SetGunData(const GunData& data) {
    // An empty magazine stands in for a null one, because `Fire` and `HasMagazine` dereference it
    // unchecked.
    magazine = data.magazine ? data.magazine : Magazine::CreateEmpty();
    stockTier = data.stockTier;
    sightTier = data.sightTier;
    UpdateGunData();
    if (baseFire)
        baseFire->SetStats(*this);
    if (gunNetwork)
        gunNetwork->Publish();
}

void Gun::UpdateGunData() {
    UpdateMagazineObj();
    UpdateStock();
    UpdateSight();
    SetOutline();
}

void Gun::UpdateMagazineObj() {
    if (magazineObj)
        magazineObj->SetActive(HasMagazine());
}

void Gun::UpdateStock() {
    ShowTier(attachments.stocks, stockTier);
}

void Gun::UpdateSight() {
    ShowTier(attachments.sights, sightTier);
}

// Carrying

void Gun::Pickup(Human& newOwner, Holsters newHolster) {
    owner = newOwner;
    if (baseFire)
        baseFire->Init(newOwner);
    switch (newHolster) {
    case Holsters::RightShoulder: activeWeaponPos = gunStats->rightShoulderWeaponPos; break;
    case Holsters::LeftShoulder: activeWeaponPos = gunStats->leftShoulderWeaponPos; break;
    case Holsters::RightHip: activeWeaponPos = gunStats->rightHipWeaponPos; break;
    // Any other holster keeps the position from before.
    default: break;
    }
}

void Gun::Holster() {
    Place(activeWeaponPos);
}

void Gun::Equip() {
    Place(gunStats->equippedWeaponPos);
}

void Gun::Place(const GunStats::WeaponPosition& position) {
    GetObject().SetLocalPosition(position.pos);
    GetObject().SetLocalRotation(FromEuler(position.rot));
}

// Firing

void Gun::Fire() {
    if (baseFire && owner && CanFire())
        baseFire->Fire(*magazine, *owner);
}

bool Gun::CanFire() const {
    // The ray starts at the owner, 1.5 above their flattened position, and not at the muzzle, so a
    // barrel already poking through a wall is still caught.
    return !owner ||
           !Physics::Raycast(Flat(owner->Position()) + Axis::up * wallTestHeight, GetObject().Forward(), wallTestReach,
                             {GetObject().GetPartition(), LayerMasks::buildings, Triggers::Ignore});
}

void Gun::BlankFire() {
    if (baseFire)
        baseFire->BlankFire();
}

void Gun::BlankFireEmpty() {
    if (baseFire)
        baseFire->BlankFireEmpty();
}

// The magazine

void Gun::Reload(SharedMagazine newMagazine) {
    magazine = newMagazine ? std::move(newMagazine) : Magazine::CreateEmpty();
    UpdateMagazineObj();
    if (reloadAudio && audioSource)
        reloadAudio->Play(*audioSource, true);
}

SharedMagazine Gun::EjectMagazine() {
    // The old magazine may be shared with a record, so the caller gets a copy that can change
    // separately.
    return Magazine::Create(*std::exchange(magazine, Magazine::CreateEmpty()));
}

} // namespace ironhold
