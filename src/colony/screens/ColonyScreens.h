#pragma once

#include <string_view>

namespace ironhold {

class Catalogue;

/// In characters, for a colony and for a colonist.
constexpr int maxNameLength = 24;

/// A typed name that would show as nothing counts as none.
constexpr bool IsBlank(std::string_view name) {
    return name.find_first_not_of(' ') == std::string_view::npos;
}

/// The colony table's screen, and the scene in which a colony is founded.
void RegisterColonyScreens(Catalogue& catalogue);

} // namespace ironhold
