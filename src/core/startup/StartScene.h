#pragma once

namespace ironhold {

class Catalogue;

/// The template of the object that outlives scene changes, with every manager on it.
constexpr const char* managersKey = "Prefabs/GameManager";

/// Adds the scene "Start" and the template `managersKey`.
void RegisterStartScene(Catalogue& catalogue);

} // namespace ironhold
