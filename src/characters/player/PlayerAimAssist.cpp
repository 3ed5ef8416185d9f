// Locking on to whoever is ahead, leaning the player's turns toward them, and where a throw goes without a lock.

#include "characters/player/Player.h"

#include "characters/camera/PlayerCamera.h"
#include "characters/controls/PlayerInputHandler.h"
#include "core/settings/SettingsManager.h"
#include "core/util/LayerMasks.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "hud/PlayerUIManager.h"

#include <algorithm>

namespace ironhold {
namespace {

constexpr float lockOnRaySegmentLength = 16;
constexpr float lockOnStartY = 1.6f;
/// What hides whoever stands behind it.
constexpr LayerMask coverLayers = LayerMasks::buildings | LayerMasks::interiors | MaskOf(LayerMasks::defaultLayer);
constexpr float aimAssistAngle = 10;
constexpr float aimAssistRotateSpeed = 12;
constexpr float defaultRotateSpeed = 8;
/// Unlike a thumb on glass, a cursor, key or stick that asks for this much away from the target means it.
constexpr float releaseAngle = 20;

/// The least and the most of the player's own turn that a lock lets through.
struct Freedom {
    float min;
    float max;
};
constexpr Freedom thirdPersonFreedom{0.16f, 0.32f};
constexpr Freedom topDownFreedom{0.01f, 0.16f};

bool AsksToLetGo(std::optional<Quat> wanted, Vec3 targetDir) {
    return wanted && Input::LastDevice() != DeviceKind::Touch &&
           Angle(*wanted * Axis::forward, targetDir) > releaseAngle;
}

} // namespace

void Player::AimAssist() {
    const bool assists = SettingsManager::AimAssistOn() && equippedGun && !IsBusy();
    if (assists && !target && !target.IsStale())
        if (Human* ahead = FindTargetAlong(GetObject().Forward()); ahead && CanLockOn(*ahead))
            LockOn(*ahead);

    if (assists && target && CanLockOn(*target))
        PullTowardTarget();
    else if (target || target.IsStale())
        LockOnTargetLost();
}

Human* Player::FindTargetAlong(Vec3 direction) const {
    const Vec3 lockOnStartPos = Position() + Axis::up * lockOnStartY;
    const Partition partition = GetObject().GetPartition();
    const auto hit =
        Physics::Raycast(lockOnStartPos, direction, lockOnRaySegmentLength, {partition, LayerMasks::target});
    if (!hit || Physics::Linecast(lockOnStartPos, hit->point, {partition, coverLayers, Triggers::Ignore}))
        return nullptr;
    return hit->object->GetInParents<Human>();
}

// Taking a lock has the same test as keeping one. A lock that was taken and lost again in every frame would undo each
// turn, and pin the player beside a close enemy.
bool Player::CanLockOn(const Human& human) const {
    if (human.IsIncapacitated() || IsCompanion(human))
        return false;
    const Vec3 targetDir = GetShootingTargetDir(human.GetObject());
    return !AsksToLetGo(targetRotation, targetDir) && Angle(GetObject().Forward(), targetDir) < aimAssistAngle &&
           FindTargetAlong(human.Position() - Position()) == &human;
}

void Player::LockOn(Human& human) {
    target = human;
    human.SetHightlight(true);
    rotationSpeed = aimAssistRotateSpeed;
    targetRotation = GetObject().Rotation();
}

void Player::PullTowardTarget() {
    const Vec3 targetDir = GetShootingTargetDir(target->GetObject());
    const Freedom freedom = PlayerCamera::TopDownCamera() ? topDownFreedom : thirdPersonFreedom;
    const float t = std::clamp(Angle(GetObject().Forward(), targetDir) / aimAssistAngle, freedom.min, freedom.max);
    targetRotation = Slerp(LookRotation(targetDir), targetRotation.value_or(GetObject().Rotation()), t);
    // In every frame, since the view that has a reticle may be switched to during a lock.
    if (ui) {
        ui->ShowReticle();
        ui->SetReticleTarget(target->GetObject());
    }
}

void Player::LockOnTargetLost() {
    rotationSpeed = defaultRotateSpeed;
    if (Human* lost = std::exchange(target, nullptr).Get())
        lost->SetHightlight(false);
    if (ui)
        ui->HideReticle();
}

Vec3 Player::ThrowAim() const {
    if (!target && playerInput)
        if (const std::optional<Vec3> pointed = playerInput->PointUnderCursor())
            return *pointed;
    return Human::ThrowAim();
}

} // namespace ironhold
