/*
 * Registers the hub's scene and the templates used in it, and builds the scene from the points its
 * Place defines. Registering hands over the build function without running it. The builder creates
 * tables, start positions, HUD, network and colony manager; the last two begin their work in
 * OnFirstFrame.
 */
#include "colony/ColonyScene.h"

#include "characters/player/Player.h"
#include "colony/Colonist.h"
#include "colony/ColonyManager.h"
#include "colony/ColonyNetworkManager.h"
#include "colony/tutorial/TutorialManager.h"
#include "colony/tutorial/TutorialRaider.h"
#include "core/settings/DynamicResolution.h"
#include "core/startup/Scenes.h"
#include "engine/scene/Assets.h"
#include "hud/PlayerUIManager.h"
#include "raid/places/Place.h"
#include "screens/tables/Table.h"

namespace ironhold {
namespace {

Object& CreateAt(std::string_view name, const Transform& point) {
    Object& object = Object::Create(name);
    object.SetLocal(point);
    return object;
}

/// An object at the colony's one point of that kind.
Object& CreateAt(std::string_view kind) {
    return CreateAt(kind, Place::Point(Scenes::colonyScene, kind));
}

void BuildColonyScene() {
    Place::Build(Scenes::colonyScene);
    CraftingTable::Build(CreateAt(Place::craftingTable));
    ColonyTable::Build(CreateAt(Place::colonyTable));
    for (const Transform& point : Place::Points(Scenes::colonyScene, Place::start))
        CreateAt(Place::start, point).Add<StartPosition>();

    Assets::CreateNow(PlayerUIManager::templateKey);
    DynamicResolution::AddToScene();

    // Stands at the raider's point because SpawnTutorialRaider uses this object's own position.
    auto& network =
        CreateAt("Network", Place::Point(Scenes::colonyScene, Place::tutorialRaider)).Add<ColonyNetworkManager>();
    // Both must be set before the first frame, when the host starts and OnCreatePlayer comes to
    // need them.
    network.playerTemplate = Player::templateKey;
    network.playerSpawn = CreateAt(Place::playerSpawn);
    // Can be created before any player exists, as its spawning routine waits for the server and
    // the camera.
    Object::Create("ColonyManager").Add<ColonyManager>();
}

} // namespace

void RegisterColony(Catalogue& catalogue) {
    catalogue.AddScene(Scenes::colonyScene, BuildColonyScene);
    RegisterColonist(catalogue);
    RegisterTutorials(catalogue);
    RegisterTutorialRaider(catalogue);
}

} // namespace ironhold
