#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <iterator>

namespace ironhold {

/// A small generator (SplitMix64) that gives the same numbers with every compiler.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed) : state(seed) {}

    std::uint64_t Next();
    /// Uniform in [0, 1].
    float Value();
    /// Uniform in [min, max].
    float Range(float min, float max);
    /// Uniform in [min, max); `min` when that is empty.
    int Range(int min, int max);
    Vec3 InsideUnitSphere();

private:
    std::uint64_t state;
};

/// The current app's random numbers.
namespace Random {

/// The stream behind the functions below, which decides what happens in the game.
RandomStream& Gameplay();
/// For what is only seen or heard, so that a run replays alike with or without a window.
RandomStream& Cosmetic();
/// For identifiers, which must not repeat when the game seeds its generator again.
RandomStream& Identifiers();

/// Restarts the gameplay stream from `seed` mixed with the app's own seed.
void Seed(std::uint64_t seed);

inline float Value() {
    return Gameplay().Value();
}

inline float Range(float min, float max) {
    return Gameplay().Range(min, max);
}

inline int Range(int min, int max) {
    return Gameplay().Range(min, max);
}

inline Vec3 InsideUnitSphere() {
    return Gameplay().InsideUnitSphere();
}

/// One of `items`, which must not be empty.
template <class Items>
auto& Pick(Items& items) {
    return items[static_cast<std::size_t>(Range(0, static_cast<int>(std::size(items))))];
}

} // namespace Random
} // namespace ironhold
