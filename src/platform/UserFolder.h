#pragma once

#include "engine/base/Result.h"

#include <filesystem>

namespace ironhold {

/// Where the system keeps this user's data for the game. It is made if need be.
Result<std::filesystem::path> UserDataFolder();

} // namespace ironhold
