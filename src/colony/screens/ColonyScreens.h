#pragma once

namespace ironhold {

class Catalogue;

/// In characters, for a colony and for a colonist.
constexpr int maxNameLength = 24;

/// The colony table's screen, and the scene in which a colony is founded.
void RegisterColonyScreens(Catalogue& catalogue);

} // namespace ironhold
