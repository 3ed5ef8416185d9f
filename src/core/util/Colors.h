#pragma once

#include "engine/base/Color.h"

namespace ironhold::Colors {

/// For a cost that cannot be paid and an action that is unavailable.
constexpr Color disabledColor{1, 0.44f, 0.44f, 1};
constexpr Color clear{1, 1, 1, 0};
constexpr Color white{1, 1, 1, 1};
constexpr Color black{0, 0, 0, 1};

} // namespace ironhold::Colors
