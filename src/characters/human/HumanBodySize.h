#pragma once

namespace ironhold {

/// The upright body of every character that walks: wide enough to be hit where the chunky figure is seen to be.
inline constexpr float humanBodyRadius = 0.42f;
inline constexpr float humanBodyHeight = 1.85f;

} // namespace ironhold
