/*
 * Taps through the menus by their visible texts, so the steps have to follow the order in which
 * the pages open and close.
 */
#include "playtest/Menus.h"

#include "core/startup/Scenes.h"
#include "engine/ui/Image.h"
#include "hud/PlayerUIManager.h"
#include "playtest/Hub.h"

namespace ironhold {

Script BrowseMenus(Bot& bot) {
    co_await bot.Tap(PlayerUIManager::Instance()->pauseButton);
    co_await bot.LookAt("pause menu");

    co_await bot.TapText("How to play");
    for (const char* page : {"Controls", "Colony", "Battle"}) {
        co_await bot.TapText(page);
        co_await bot.LookAt(fmt::format("how to play {}", page));
    }
    co_await bot.TapText("Done");

    co_await bot.TapText("Settings");
    co_await bot.LookAt("settings");
    co_await bot.TapText("Done");

    co_await bot.TapText("Main menu");
    co_await bot.WaitFor("the main menu", [] { return Bot::InScene(Scenes::startScene); });
    co_await bot.LookAt("main menu");
    co_await bot.TapText("Play offline");
    // The way back leads through a fresh start of the colony, so the script ends only when the
    // player has the controls again.
    co_await SettleIn(bot);
}

} // namespace ironhold
