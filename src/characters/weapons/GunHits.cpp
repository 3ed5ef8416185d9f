/*
 * Works out damage per shot from a gun's stats. With damage 10, a single bullet's dead-eye shot
 * does 15, and one of 8 pellets does 53, cut down from 53.3.
 */
#include "characters/weapons/GunHits.h"

#include "core/util/Extensions.h"

#include <algorithm>

namespace ironhold {
namespace {

constexpr float deadeyeDamageScale = 1.5f;

} // namespace

int GunHits::DeadEye(const GunStats& gunStats) {
    const float scale =
        gunStats.bulletCount > 1 ? static_cast<float>(gunStats.bulletCount) / deadeyeDamageScale : deadeyeDamageScale;
    return static_cast<int>(scale * static_cast<float>(gunStats.baseDamage));
}

int GunHits::Largest(const GunStats& gunStats) {
    // Multiplied in 64 bits, so the product cannot overflow before it is narrowed.
    const int allPellets = Extensions::Saturate(std::int64_t{std::max(gunStats.bulletCount, 1)} * gunStats.baseDamage);
    return std::max({allPellets, DeadEye(gunStats), 0});
}

} // namespace ironhold
