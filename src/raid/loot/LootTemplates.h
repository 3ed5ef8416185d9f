#pragma once

namespace ironhold {

class Catalogue;

/// The four crates and the backpack, under `ItemKeys::Networked`.
void RegisterLootTemplates(Catalogue& catalogue);

} // namespace ironhold
