#pragma once

#include "items/records/ColonistData.h"

namespace ironhold {

/// The first thing that a client sends: who its player is, and who comes along.
struct InitPlayerMessage {
    std::string skin;
    SharedColonist companionData;
    FIELDS(skin, companionData)
};

/// Has a wire form, but no sender and no handler.
struct CreateCharacterMessage {
    bool isPlayer = false;
    FIELDS(isPlayer)
};

} // namespace ironhold
