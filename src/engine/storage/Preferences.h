#pragma once

#include <string_view>

/// Integers by key, kept in the data folder and written on every change.
namespace ironhold::Preferences {

int GetInt(std::string_view key, int fallback = 0);
/// A failed write is logged, and the value still holds for this run.
void SetInt(std::string_view key, int value);

} // namespace ironhold::Preferences
