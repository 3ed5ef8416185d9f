#pragma once

#include "engine/scene/Object.h"
#include "items/records/Magazine.h"

#include <memory>

namespace ironhold {

class AudioSource;
class BaseBullet;
class Gun;
class Human;
class ParticleSystem;
struct AudioEvent;
struct Material;

/// Turns pulls of a gun's trigger into shots, at its muzzle. Every peer's copy fires; only the one that drives the
/// shooter reports what it hit.
class BaseFire : public Component {
public:
    static constexpr const char* bangKey = "Materials/Bang";
    static constexpr const char* clickKey = "Materials/Click";

    /// Seconds between shots.
    float fireRate = 0;
    int damage = 0;
    int bulletCount = 0;

    Ref<BaseBullet> bullet;
    /// Neither of these where there is no screen.
    Ref<ParticleSystem> shotWord;
    /// On an object of its own, which is active only while it flashes.
    Ref<ParticleSystem> muzzleFlash;
    Ref<AudioSource> audioSource;
    std::shared_ptr<const AudioEvent> fireAudio;

    void OnCreate() override;
    void Init(Human& human);
    void SetStats(const Gun& gun);

    /// True when it started firing.
    virtual bool Fire(Magazine& magazine, Human& holder) = 0;
    void BlankFire();
    void BlankFireEmpty() { EmitParticle(clickMat); }

protected:
    /// One cartridge for `pellets` traces, unless it is too soon after the last.
    bool FireCartridge(Magazine& magazine, int pellets);
    /// Clicks when `magazine` is empty. Always false.
    bool Refuse(const Magazine& magazine);
    void ShootBullet(int count);
    void StartMuzzleFlash();

    Seconds flashDuration{0};

private:
    void SetBulletSpread(const Gun& gun);
    void DryFire();
    void EmitParticle(const std::shared_ptr<const Material>& mat);
    void Play(const std::shared_ptr<const AudioEvent>& sound);
    Routine MuzzleFlash();
    void BulletCollisionCallback(Object& hit, int count, Vec3 hitPos);

    std::shared_ptr<const Material> bangMat, clickMat;
    std::shared_ptr<const AudioEvent> bulletCollisionAudio, emptyClickAudio;
    double nextShotTime = 0;
    RoutineHandle flash;
    Ref<Human> owner;
};

} // namespace ironhold
