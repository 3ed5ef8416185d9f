#pragma once

#include "engine/base/Result.h"

namespace ironhold {

/// Makes the current app the game: reads its configuration and fills its catalogue. It loads no scene, and fails only
/// on a broken `config.json` in the data folder.
Status SetUpGame();

} // namespace ironhold
