#pragma once

#include "playtest/Bot.h"

// Getting into the colony, and about in it.

namespace ironhold {

class Table;

/// From a launch to the colony or, without a save, to the screen that creates one.
Script GetPastStartUp(Bot& bot);
Script CreateColony(Bot& bot);
/// From a launch to the colony, with the tutorials behind it. A folder without a save gets one with the handgun and
/// what else the tutorials would have left, which is the one thing that the bot does not do by hand.
Script StartArmed(Bot& bot);

/// Waits for the colony to hand over the controls, and closes the cards that it shows meanwhile.
Script SettleIn(Bot& bot);
/// One frame of that. Null until the player is free.
Player* TakeControls(Bot& bot);

/// Walks toward `goal` until `hasArrived`.
Script WalkTo(Bot& bot, Ref<Object> goal, std::function<bool(const Player&)> hasArrived);
Script OpenTable(Bot& bot, Ref<Table> table);
Script CloseTable(Bot& bot);
Script ChooseView(Bot& bot, bool topDown);
/// Ends once the colony has gone.
Script LeaveThroughGate(Bot& bot, std::string_view loadingScene);

} // namespace ironhold
