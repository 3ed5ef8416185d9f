/*
 * Declares the writers of contact sheets and lists them by name in one table, from which the
 * command line takes its choices.
 */
#pragma once

#include "engine/base/Result.h"

#include <filesystem>
#include <string_view>

namespace ironhold {

Status WriteSkinSheets(const std::filesystem::path& folder);
Status WriteItemSheets(const std::filesystem::path& folder);
Status WriteClipSheets(const std::filesystem::path& folder);
Status WritePlaceSheets(const std::filesystem::path& folder);

struct SheetKind {
    std::string_view name;
    Status (*write)(const std::filesystem::path& folder);
};

// A new kind needs only its writer declared above and a row here. The rows are run from top to
// bottom.
inline constexpr SheetKind sheetKinds[] = {
    {"skins", WriteSkinSheets},
    {"items", WriteItemSheets},
    {"clips", WriteClipSheets},
    {"places", WritePlaceSheets},
};

} // namespace ironhold
