#pragma once

#include "playtest/Bot.h"

namespace ironhold {

/// From a launch to the colony, and then random touches and keys for `seconds` of game time. Now and then it walks to a
/// table, a gate or a container, since chance alone would hardly ever get there.
Script PlayMonkey(Bot& bot, float seconds);

} // namespace ironhold
