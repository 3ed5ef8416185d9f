#pragma once

namespace ironhold {

class Catalogue;

/// Each explosive as it is in the world, and for its picture.
void RegisterExplosiveTemplates(Catalogue& catalogue);

} // namespace ironhold
