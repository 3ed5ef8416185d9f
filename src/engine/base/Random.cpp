/*
 * Derives separate gameplay, cosmetic and identifier streams from one app seed, so that draws from
 * one never shift another.
 */
#include "engine/base/Random.h"

#include "engine/base/App.h"

#include <random>

namespace ironhold {
namespace {

std::uint64_t AppSeed() {
    if (const auto seed = App::Current().Options().seed)
        return *seed;
    std::random_device device;
    return std::uint64_t{device()} << 32 | device();
}

// Members initialize in declaration order, so reordering those that draw from `seeds` changes what
// a given seed replays.
struct Streams {
    RandomStream seeds{AppSeed()};
    std::uint64_t gameplaySeed = seeds.Next();
    RandomStream gameplay{gameplaySeed};
    RandomStream cosmetic{seeds.Next()};
    RandomStream identifiers{seeds.Next()};
};

} // namespace

std::uint64_t RandomStream::Next() {
    std::uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

float RandomStream::Value() {
    constexpr int precision = 24;
    // The top 24 bits fit a float exactly, and dividing by 2^24 - 1 lets the result reach 1.
    return static_cast<float>(Next() >> (64 - precision)) / ((1 << precision) - 1);
}

float RandomStream::Range(float min, float max) {
    return Lerp(min, max, Value());
}

int RandomStream::Range(int min, int max) {
    if (max <= min)
        return min;
    // Widened first, since the difference can overflow an int. For 3 and 7 the count is 4, giving
    // 3 to 6.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

Vec3 RandomStream::InsideUnitSphere() {
    for (;;) {
        const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1)
            return point;
    }
}

RandomStream& Random::Gameplay() {
    return App::Static<Streams>().gameplay;
}

RandomStream& Random::Cosmetic() {
    return App::Static<Streams>().cosmetic;
}

RandomStream& Random::Identifiers() {
    return App::Static<Streams>().identifiers;
}

void Random::Seed(std::uint64_t seed) {
    Streams& streams = App::Static<Streams>();
    // Mixes in the stored seed, not the current state, so earlier draws do not affect the
    // restarted sequence.
    streams.gameplay = RandomStream{streams.gameplaySeed ^ RandomStream{seed}.Next()};
}

} // namespace ironhold
