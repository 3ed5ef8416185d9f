#pragma once

#include "playtest/Bot.h"

namespace ironhold {

constexpr int tutorialCount = 4;

/// Waits for the colony, and does what the tutorials ask until none is left. Each step is a moment, by its name.
Script PlayTutorials(Bot& bot);

} // namespace ironhold
