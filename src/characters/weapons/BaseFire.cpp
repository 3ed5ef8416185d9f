/*
 * Fires a gun: it limits the rate, spends ammunition, sends the bullet off and plays the sound,
 * flash and printed word that go with it. Init must run before the first shot, as shots aim and
 * deal damage through the owner, and SetStats supplies the rate, damage and spread. FireCartridge
 * is the gate, ShootBullet does the work behind it, and hits come back from the bullet through
 * BulletCollisionCallback. BlankFire and DryFire give the show without a bullet.
 */
#include "characters/weapons/BaseFire.h"

#include "characters/human/Human.h"
#include "characters/player/Player.h"
#include "characters/weapons/BaseBullet.h"
#include "characters/weapons/Gun.h"
#include "core/audio/AudioEvent.h"
#include "core/util/LayerMasks.h"
#include "engine/base/Time.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Assets.h"

namespace ironhold {
namespace {

constexpr float spreadShare = 0.25f;
constexpr float earshot = 50;

} // namespace

void BaseFire::OnCreate() {
    if (muzzleFlash)
        flashDuration = Seconds{muzzleFlash->StartLifetime()};
    bangMat = Assets::Find<const Material>(bangKey);
    clickMat = Assets::Find<const Material>(clickKey);
    bulletCollisionAudio = Assets::Find<const AudioEvent>("Assets/BulletHitAudio");
    emptyClickAudio = Assets::Find<const AudioEvent>("Assets/EmptyClick");
}

void BaseFire::Init(Human& human) {
    owner = human;
    // Copies without authority still trace and show their shots, but only the one in charge
    // reports hits, so damage is not dealt once per copy.
    if (human.HasAuthority())
        bullet->BulletCollisionCallback = {this, &BaseFire::BulletCollisionCallback};
    // Guns of other humans are heard from where they are, up to a distance of 50.
    if (!LayerMasks::IsLayerPlayer(human.GetObject().Layer())) {
        audioSource->spatialBlend = 1;
        audioSource->maxDistance = earshot;
    }
}

void BaseFire::SetStats(const Gun& gun) {
    fireRate = gun.gunStats->baseFireRate;
    damage = gun.gunStats->baseDamage;
    bulletCount = gun.gunStats->bulletCount;
    SetBulletSpread(gun);
}

void BaseFire::SetBulletSpread(const Gun& gun) {
    // The bullet draws to either side of zero, so a gun spread of 8 gives draws from -2 to 2.
    bullet->bulletSpread = gun.GetBulletSpread() * spreadShare;
}

// Shots

bool BaseFire::FireCartridge(Magazine& magazine, int pellets) {
    // The time is tested first, so a trigger pulled too early never costs a round.
    if (Time::Now() <= nextShotTime || !magazine.ReleaseAmmo())
        return Refuse(magazine);
    // The rate is a wait between shots and not a count per second: 0.1 seconds allows about ten
    // shots a second.
    nextShotTime = Time::Now() + fireRate;
    StartMuzzleFlash();
    ShootBullet(pellets);
    return true;
}

bool BaseFire::Refuse(const Magazine& magazine) {
    // An early pull with rounds left fails silently. Only an empty magazine clicks.
    if (!magazine.HasAmmo())
        DryFire();
    return false;
}

void BaseFire::ShootBullet(int count) {
    Play(fireAudio);
    bullet->Shoot(count, owner->GetTargetPos());
    EmitParticle(bangMat);
    if (auto* player = dynamic_cast<Player*>(owner.Get()))
        player->ShakeCameraFire();
}

void BaseFire::BulletCollisionCallback(Object& hit, int count, Vec3 hitPos) {
    if (!LayerMasks::IsLayerAllHumans(hit.Layer()))
        return Play(bulletCollisionAudio);
    // An object on a human layer but without a Human on it takes no damage and makes no sound.
    if (Human* victim = hit.Get<Human>()) {
        victim->CmdTakeDamage(count * damage, hitPos, DamageType::Bullet, owner->Identity());
        owner->CmdGaveDamage(damage);
    }
}

// What is seen and heard

void BaseFire::BlankFire() {
    Play(fireAudio);
    StartMuzzleFlash();
}

void BaseFire::DryFire() {
    Play(emptyClickAudio);
    EmitParticle(clickMat);
}

void BaseFire::EmitParticle(const std::shared_ptr<const Material>& mat) {
    if (!shotWord || !mat)
        return;
    // Both words share one emitter, so its material is swapped only when the word changes.
    if (shotWord->SharedMaterial() != mat)
        shotWord->SetSharedMaterial(mat);
    shotWord->Emit(1);
}

void BaseFire::Play(const std::shared_ptr<const AudioEvent>& sound) {
    if (sound)
        sound->Play(*audioSource, true);
}

void BaseFire::StartMuzzleFlash() {
    if (!Graphics::Device())
        return;
    // Or the end of the last flash would cut this one short.
    flash.Stop();
    // The handle is kept so that the next shot can stop this routine.
    flash = StartRoutine(MuzzleFlash());
}

Routine BaseFire::MuzzleFlash() {
    muzzleFlash->GetObject().SetActive(true);
    muzzleFlash->Play();
    co_await flashDuration;
    muzzleFlash->GetObject().SetActive(false);
}

} // namespace ironhold
