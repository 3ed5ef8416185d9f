#pragma once

namespace ironhold {

class Catalogue;

/// Armor, medical items, and "Prefabs/CraftingHammer", which is placed to be a child of the right hand.
void RegisterItemTemplates(Catalogue& catalogue);

} // namespace ironhold
