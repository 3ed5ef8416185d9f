#pragma once

/// The sort orders of the screens that cover the game. Those of the game itself stay below `menu`.
namespace ironhold::ScreenOrder {

constexpr int menu = 100;
constexpr int loading = 200;
constexpr int signIn = 210;
constexpr int consent = 220;
constexpr int dialogs = 300;

} // namespace ironhold::ScreenOrder
