#pragma once

namespace ironhold {

class Catalogue;

/// The three templates of each gun, and the materials of the words that they shout.
void RegisterGunTemplates(Catalogue& catalogue);

} // namespace ironhold
