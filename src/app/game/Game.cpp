/*
 * Prepares the game's content and configuration before any scene is loaded. Each layer registers
 * its own assets in the one shared catalogue, and the overrides of the configuration are read
 * after that. Only the second part can report a failure, which goes back to the caller as it is.
 */
#include "app/game/Game.h"

#include "ai/Raider.h"
#include "characters/body/CharacterSkins.h"
#include "characters/explosives/ExplosiveTemplates.h"
#include "characters/figure/UIPlayerCamera.h"
#include "characters/items/ItemTemplates.h"
#include "characters/player/Player.h"
#include "characters/weapons/GunTemplates.h"
#include "colony/ColonyScene.h"
#include "colony/screens/ColonyScreens.h"
#include "core/audio/AudioAssets.h"
#include "core/startup/StartScene.h"
#include "engine/scene/Catalogue.h"
#include "hud/PlayerUIManager.h"
#include "raid/loot/LootTemplates.h"
#include "raid/scenes/RaidScenes.h"
#include "raid/scenes/ResultsScenes.h"
#include "screens/crafting/CraftingUI.h"
#include "screens/picker/InventoryItemUI.h"
#include "services/Config.h"

namespace ironhold {
namespace {

/// Every scene, template and data asset of the game, layer by layer.
void FillCatalogue(Catalogue& catalogue) {
    // Core
    RegisterAudioAssets(catalogue);
    // A new layer or asset needs its call in this function to be registered by SetUpGame.
    RegisterStartScene(catalogue);

    // Characters
    RegisterCharacterSkins(catalogue);
    RegisterHumanAssets(catalogue);
    RegisterItemTemplates(catalogue);
    RegisterGunTemplates(catalogue);
    RegisterExplosiveTemplates(catalogue);
    RegisterPlayer(catalogue);
    RegisterFigure(catalogue);

    // AI
    RegisterRaider(catalogue);

    // HUD
    RegisterHud(catalogue);

    // Raid
    RegisterRaidScenes(catalogue);
    RegisterResultsScenes(catalogue);
    RegisterLootTemplates(catalogue);

    // Screens
    RegisterPickerCards(catalogue);
    RegisterCraftingScreen(catalogue);

    // Colony
    RegisterColony(catalogue);
    RegisterColonyScreens(catalogue);
}

} // namespace

Status SetUpGame() {
    // Registering need not load anything: the character skins, for one, store functions that fetch
    // their meshes when a template is built.
    FillCatalogue(Catalogue::Get());
    // A caller that wants its own setting to win, as the server does with its port, must write it
    // after this has returned.
    return Config::Get().ReadOverrides();
}

} // namespace ironhold
