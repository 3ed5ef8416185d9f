#pragma once

#include <array>

namespace ironhold {

/// How the editor presents a special ability.
struct SpecialLook {
    const char* name;
    const char* sprite;
    const char* description;
};

/// By a loadout's `special`.
inline constexpr std::array<SpecialLook, 3> specialLooks{{
    {"Berserk", "berserk", "Double your health and run faster for a short while."},
    {"Stealth", "stealth", "Slip past raiders, quick and unseen, for a short while."},
    {"Dead Eye", "deadeye", "Three sure shots at the nearest enemies."},
}};

} // namespace ironhold
