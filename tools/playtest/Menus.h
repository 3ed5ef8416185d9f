#pragma once

#include "playtest/Bot.h"

namespace ironhold {

/// From the colony through the pause menu, its pages and the main menu, and back to the colony.
Script BrowseMenus(Bot& bot);

} // namespace ironhold
