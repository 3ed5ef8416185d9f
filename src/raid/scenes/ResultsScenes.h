#pragma once

namespace ironhold {

class Catalogue;

/// "Exited" and "Dead".
void RegisterResultsScenes(Catalogue& catalogue);

} // namespace ironhold
