#pragma once

#include "playtest/Bot.h"

// What a player does at the colony's tables between raids. Each starts and ends out in the open.

namespace ironhold {

/// Crafts and puts on the best that the balances allow: guns, magazines, meds, armor and a grenade.
Script GearUp(Bot& bot);
/// Heals everybody, recruits if that can be paid, and takes a companion, armed if the armory has a gun to spare.
Script TendColonists(Bot& bot);
/// Watches the store's ad, and buys its first product.
Script VisitStore(Bot& bot);

} // namespace ironhold
