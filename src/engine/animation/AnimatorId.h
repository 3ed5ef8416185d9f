#pragma once

#include <cstdint>
#include <string_view>

namespace ironhold {

/// The hash (FNV-1a) of the name of an animator's parameter, state or event.
struct AnimatorId {
    constexpr AnimatorId() = default;
    constexpr explicit AnimatorId(std::string_view name) : hash(2166136261u) {
        for (const char letter : name)
            hash = (hash ^ static_cast<std::uint8_t>(letter)) * 16777619u;
    }

    bool operator==(const AnimatorId&) const = default;

    std::uint32_t hash = 0;
};

} // namespace ironhold
