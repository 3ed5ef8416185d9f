/*
 * Registers the colony table's screen and the founding scene under their keys; it passes on the
 * build functions without calling them.
 */
#include "colony/screens/ColonyScreens.h"

#include "colony/screens/ColonyUI.h"
#include "colony/screens/CreateColonyUI.h"
#include "core/startup/Scenes.h"
#include "engine/scene/Catalogue.h"
#include "screens/tables/Table.h"

namespace ironhold {

void RegisterColonyScreens(Catalogue& catalogue) {
    catalogue.AddTemplate(ColonyTable::screenKey, ColonyUI::Build);
    catalogue.AddScene(Scenes::createColonyScene, CreateColonyUI::BuildScene);
}

} // namespace ironhold
