/*
 * Takes a burst's cartridges out of the magazine at the pull, then lets a routine fire them one by
 * one; pulls made while it runs take none.
 */
#include "characters/weapons/FireModes.h"

namespace ironhold {
namespace {

constexpr Seconds burstFlashDuration{0.8f};

} // namespace

void BurstFire::OnCreate() {
    BaseFire::OnCreate();
    flashDuration = burstFlashDuration;
}

bool BurstFire::Fire(Magazine& magazine, Human&) {
    const int bullets = fireShots ? 0 : magazine.ReleaseAmmo(bulletCount);
    if (bullets <= 0)
        return Refuse(magazine);
    fireShots = StartRoutine(FireShots(bullets));
    return true;
}

Routine BurstFire::FireShots(int bullets) {
    for (int shot = 0; shot < bullets; ++shot) {
        StartMuzzleFlash();
        ShootBullet(1);
        // Waits after the last shot too, which spaces this burst from the next.
        co_await Seconds{fireRate};
    }
    co_await NextFrame{};
}

} // namespace ironhold
