#pragma once

namespace ironhold {

class Catalogue;

/// Each explosive as it is in the world, and for its picture.
void RegisterExplosiveTemplates(Catalogue& catalogue);
/// Makes the blasts of every kind of explosive ahead, for behind a raid's loading screen.
void PrepareBlasts();

} // namespace ironhold
