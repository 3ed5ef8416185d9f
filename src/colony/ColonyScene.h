#pragma once

namespace ironhold {

class Catalogue;

/// The hub's scene, the colonist and the tutorials.
void RegisterColony(Catalogue& catalogue);

} // namespace ironhold
