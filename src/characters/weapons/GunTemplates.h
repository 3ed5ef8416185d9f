#pragma once

namespace ironhold {

class Catalogue;

/// The three templates of each gun, and the materials of the words that they shout.
void RegisterGunTemplates(Catalogue& catalogue);

/// Makes the tracers and impacts of a fight ahead, which every gun then shares. For behind a raid's loading screen.
void PrepareShotEffects();

} // namespace ironhold
