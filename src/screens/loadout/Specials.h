#pragma once

#include "engine/base/Color.h"

#include <array>

namespace ironhold {

/// How the editor presents a special ability.
struct SpecialLook {
    const char* name;
    const char* sprite;
    Color stage;
    const char* description;
};

/// By a loadout's `special`.
inline constexpr std::array<SpecialLook, 3> specialLooks{{
    {"Berserk", "berserk", Color::Hex(0xF7C873), "Double your health and run faster for a short while."},
    {"Stealth", "stealth", Color::Hex(0xC3A6F0), "Slip past raiders, quick and unseen, for a short while."},
    {"Dead Eye", "deadeye", Color::Hex(0x92CFF2), "Three sure shots at the nearest enemies."},
}};

} // namespace ironhold
