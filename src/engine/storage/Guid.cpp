#include "engine/storage/Guid.h"

#include "engine/base/Random.h"

#include <fmt/core.h>

namespace ironhold {

std::string NewGuid() {
    constexpr std::uint64_t version = 0x4000;
    constexpr std::uint64_t variant = 0x8000;
    const std::uint64_t high = Random::Identifiers().Next();
    const std::uint64_t low = Random::Identifiers().Next();
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xFFFF,
                       (high & 0x0FFF) | version, (low >> 48 & 0x3FFF) | variant, low & 0xFFFF'FFFF'FFFF);
}

} // namespace ironhold
