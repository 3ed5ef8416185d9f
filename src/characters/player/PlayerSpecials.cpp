// Berserk, Stealth and Deadeye.

#include "characters/player/Player.h"

#include "characters/body/HumanAnimations.h"
#include "characters/camera/PlayerCamera.h"
#include "characters/weapons/Gun.h"
#include "characters/weapons/GunHits.h"
#include "core/util/LayerMasks.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Tween.h"
#include "hud/PlayerUIManager.h"

namespace ironhold {
namespace {

namespace Params = HumanAnimations::Params;

// Counted from the start of a special, not its end. It is longer than the 12 seconds that an
// effect lasts, so one effect is over 48 seconds before the next can begin.
constexpr Seconds specialCooldown{60};
constexpr Seconds specialTime{12};

constexpr int berserkHealthScale = 2;
// Added to the movement speed, not multiplied by it.
constexpr float berserkSpeedScale = 0.2f;

constexpr float stealthSpeedScale = 0.4f;
constexpr float stealthOpacity = 0.4f;
constexpr float stealthFadeTime = 2;

constexpr float deadEyeRadius = 20;

/// Returns the meshes that it fades.
std::vector<Ref<MeshRenderer>> FadeMeshes(const Object& root) {
    std::vector<Ref<MeshRenderer>> meshes;
    // The tween runs the opacity from 1 to 0.4 over two seconds. The shader changes first, since
    // opacity is then driven through the fading one.
    for (MeshRenderer* mesh : root.GetAllInChildren<MeshRenderer>()) {
        mesh->GetMaterial().shader = Shader::FadeTransparency;
        Tween::Value(*mesh, 1, stealthOpacity, stealthFadeTime, [mesh](float opacity) {
            mesh->GetMaterial().opacity = opacity;
        }).With(Ease::InOutSine);
        meshes.emplace_back(mesh);
    }
    return meshes;
}

// Takes the list that FadeMeshes returned, so meshes that joined the player during the effect are
// left alone. A mesh that has been destroyed since then is an empty reference and is skipped.
void RestoreMeshes(const std::vector<Ref<MeshRenderer>>& meshes) {
    for (const Ref<MeshRenderer>& mesh : meshes) {
        if (mesh) {
            mesh->GetMaterial().shader = Shader::Comic;
            mesh->GetMaterial().opacity = 1;
        }
    }
}

} // namespace

void Player::SetSpecial(int newSpecial) {
    special = newSpecial;
    SetSpecialImage();
}

void Player::SetSpecialImage() {
    if (!ui)
        return;
    switch (special) {
    case berserk: return ui->SetSpecialBerserk();
    case stealth: return ui->SetSpecialStealth();
    case deadeye: return ui->SetSpecialDeadeye();
    default: Log::Error("SetSpecialImage: Not a valid special");
    }
}

// The cooldown and the activity begin only once StartSpecial has said yes. A Deadeye with no gun
// or no victim therefore costs nothing and can be tried again at once.
void Player::UpdateSpecial() {
    if (!specialAvailable || HasFallen() || !StartSpecial())
        return;
    Begin(Activity::Special);
    UpdateProtection();
    StartRoutine(CoolDown());
}

bool Player::StartSpecial() {
    switch (special) {
    case berserk: StartRoutine(Berserk()); return true;
    case stealth: StartRoutine(Stealth()); return true;
    case deadeye: return equippedGun && DeadEye();
    default: return false;
    }
}

// Ends the activity that UpdateSpecial began. The effect itself runs on its own timer and may
// outlast the animation.
void Player::OnSpecialAnimationFinished() {
    End(Activity::Special);
    UpdateProtection();
}

Routine Player::CoolDown() {
    SetSpecialAvailable(false);
    co_await specialCooldown;
    SetSpecialAvailable(true);
}

void Player::SetSpecialAvailable(bool available) {
    specialAvailable = available;
    if (ui)
        ui->SetSpecialAvailable(available);
}

// Replaces the last bonus instead of adding to it, so zero brings back the plain movement speed.
void Player::SetSpeedBonus(float bonus) {
    animator->SetFloat(Params::SpeedScale, stats.movementSpeed + bonus);
}

Routine Player::Berserk() {
    playerCameraScript->BerzerkCamera();
    PlayOneShot(berserkAudio);
    SetAnimationTrigger(Params::Berserk);
    // Kept in the routine for the twelve seconds, as the doubled maximum overwrites the only other
    // copy.
    const int usualMaxHealth = stats.maxHealth;
    // This also heals in full: 30 of 100 becomes 200 of 200.
    stats.health = stats.maxHealth = usualMaxHealth * berserkHealthScale;
    SetSpeedBonus(berserkSpeedScale);
    if (ui)
        ui->SetBerserkHealthBar(stats.health, stats.maxHealth);
    co_await specialTime;

    // The usual maximum must be back before HealDamage and the health bar read the stats.
    stats.maxHealth = usualMaxHealth;
    HealDamage(0);
    SetSpeedBonus(0);
    if (ui)
        ui->RemoveBerserkHealthBar(stats.health, stats.maxHealth);
    playerCameraScript->BerzerkFinished();
}

Routine Player::Stealth() {
    playerCameraScript->StealtCamera();
    PlayOneShot(stealthAudio);
    SetAnimationTrigger(Params::Stealth);
    sneaking = true;
    SetSpeedBonus(stealthSpeedScale);
    const std::vector<Ref<MeshRenderer>> faded = FadeMeshes(GetObject());
    co_await specialTime;

    sneaking = false;
    // The effect's end does not simply switch stealth off: a camera event or the grace period may
    // still call for it.
    CmdSetStealthActive(IsIn(Activity::CameraEvent) || inGrace);
    RestoreMeshes(faded);
    SetSpeedBonus(0);
    playerCameraScript->StealthFinished();
}

void Player::OnCmdSetStealthActive(bool active) {
    stealthActive = active;
}

// Returns false, with nothing started, when nobody but companions is in reach.
bool Player::DeadEye() {
    const QueryFilter humans{GetObject().GetPartition(), LayerMasks::humans, Triggers::Ignore};
    std::vector<Ref<Human>> victims;
    for (const Collider* collider : Physics::OverlapSphere(Position(), deadEyeRadius, humans))
        if (Human* human = collider->GetObject().Get<Human>(); human && !IsCompanion(*human))
            victims.emplace_back(human);
    if (victims.empty())
        return false;

    // The nearest takes the shots that are left over.
    const Ref<Human> nearest = victims.front();
    // Makes the list exactly one entry per shot. Victims A and B become A, B, A, A and so on,
    // while victims beyond the number of shots are dropped. The list must not be empty here, as
    // front() was read from it.
    victims.resize(PlayerCamera::deadEyeShots, nearest);
    playerCameraScript->DeadeyeCamera();
    StartRoutine(RunDeadEye(equippedGun, std::move(victims)));
    return true;
}

Routine Player::RunDeadEye(Ref<Gun> gun, std::vector<Ref<Human>> victims) {
    // Worked out before the first wait, so the damage stays the same even if the gun is gone by a
    // later shot.
    const int damage = GunHits::DeadEye(*gun->gunStats);
    animator->SetBool(Params::DeadEye, true);
    for (const Ref<Human>& victim : victims) {
        // A victim may vanish between shots. Its turn still passes with the blank fire and the
        // wait, which keeps the number and pace of the steps unchanged.
        if (victim)
            DeadEyeShootTarget(*victim, damage);
        if (gun)
            gun->BlankFire();
        co_await PlayerCamera::deadEyeStepTime;
    }
    co_await NextFrame{};
    animator->SetBool(Params::DeadEye, false);
}

void Player::DeadEyeShootTarget(Human& victim, int damage) {
    // The camera cuts with each shot, which leaves no time to turn.
    RotateTowardsPosition(victim.Position());
    // Snaps to the rotation asked for on the line before, or stays as it is if none was set.
    SetRotation(targetRotation.value_or(GetObject().Rotation()));
    victim.CmdTakeDamage(damage, Vec3{0}, DamageType::Bullet, Identity());
    CmdGaveDamage(damage);
}

} // namespace ironhold
