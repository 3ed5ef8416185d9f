#pragma once

#include "engine/base/Color.h"

#include <bit>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

namespace ironhold {

/// A digest of the values that some cached work depends on. Comparing digests lets the interface keep plain public
/// fields and still redo nothing for a screen that has not changed.
class Fingerprint {
public:
    template <class... Values>
    Fingerprint& Add(const Values&... values) {
        (Mix(values), ...);
        return *this;
    }

    /// Becomes `current`, and tells whether that was a change.
    bool Update(Fingerprint current) { return std::exchange(digest, current.digest) != current.digest; }

private:
    template <class T>
        requires std::is_integral_v<T> || std::is_enum_v<T>
    void Mix(T value) {
        digest = std::rotl((digest ^ static_cast<std::uint64_t>(value)) * 0x9E3779B97F4A7C15, 29) + 1;
    }
    void Mix(float value) { Mix(std::bit_cast<std::uint32_t>(value)); }
    void Mix(Vec2 value) { Add(value.x, value.y); }
    void Mix(Color value) { Add(value.r, value.g, value.b, value.a); }
    void Mix(const void* value) { Mix(reinterpret_cast<std::uintptr_t>(value)); }
    void Mix(const std::string& value) { Mix(std::hash<std::string>{}(value)); }
    void Mix(Fingerprint value) { Mix(value.digest); }

    std::uint64_t digest = 0;
};

} // namespace ironhold
