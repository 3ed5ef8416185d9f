#include "raid/scenes/RaidScenes.h"

#include "characters/body/ExecutionWords.h"
#include "characters/explosives/ExplosiveTemplates.h"
#include "characters/player/Player.h"
#include "characters/weapons/BaseFire.h"
#include "characters/weapons/GunTemplates.h"
#include "core/settings/DynamicResolution.h"
#include "engine/base/Recycled.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Assets.h"
#include "engine/ui/Font.h"
#include "hud/PlayerUIManager.h"
#include "raid/match/MatchInterestManager.h"
#include "raid/match/MatchManager.h"
#include "raid/match/MatchSpawner.h"
#include "raid/match/NetworkMatchManager.h"
#include "raid/places/Place.h"
#include "raid/prompts/MatchLoadingUI.h"
#include "services/Config.h"

#include <algorithm>

namespace ironhold {
namespace {

constexpr float raidSeconds = 300;
/// A fight of a dozen characters at its busiest, with room to spare: about a third of a megabyte in all.
constexpr std::size_t stockedBlockBytes = 512;
constexpr std::size_t stockedBlocks = 64;

void BuildLoadingScene(const RaidMap& map) {
    Object& root = Object::Create("NetworkManager");
    auto& manager = root.Add<NetworkMatchManager>();
    manager.survivesScenes = true;
    manager.onlineScene = map.lobbyScene;
    manager.offlineScene = Scenes::colonyScene;
    manager.matchScene = map.matchScene;
    manager.matchTimeSeconds = raidSeconds;
    manager.playerTemplate = Player::templateKey;
    manager.serverAddress = Config::Get().serverHost;
    manager.port = static_cast<std::uint16_t>(Config::Get().serverPort + map.portOffset);

    auto& interest = root.Add<MatchInterestManager>();
    manager.interestManager = interest;
    manager.matchInterestManager = interest;
    manager.matches = root.Add<MatchManager>();
    root.Add<MatchSpawner>().matchInterestManager = interest;

    MatchLoadingUI::Build(Object::Create("Loading"));
}

/// Where players wait, behind the HUD's loading screen, for the map. They stand on the ground plane meanwhile.
void BuildLobby(const RaidMap& map) {
    for (const Transform& point : Place::Points(map.matchScene, Place::start)) {
        Object& start = Object::Create("Start");
        start.SetLocal(point);
        start.Add<StartPosition>();
    }

    const NetworkManager* network = NetworkManager::Current();
    if (network && network->Role() == NetworkRole::ServerOnly)
        return;
    Assets::CreateNow(PlayerUIManager::templateKey);
    // The match's map comes into this scene, and a raid lasts minutes: it finds its own size as it goes, where the
    // colony's waits for the next scene.
    DynamicResolution::AddToScene().OnlyOnSceneChange = false;

    std::vector<std::string_view> icons{executionWordIcons.begin(), executionWordIcons.end()};
    for (const char* key : {BaseFire::bangKey, BaseFire::clickKey})
        if (const auto material = Assets::Find<const Material>(key))
            icons.push_back(material->icon);
    ParticleSystem::PreparePictures(icons);
    for (const Typeface typeface : {Typeface::Body, Typeface::Title})
        Font::Of(typeface).PrepareLetters();
    PrepareShotEffects();
    PrepareBlasts();
    Graphics::Prepare();
    // Routines, tweens and the larger callbacks of a fight come and go in these.
    Recycled::Stock(stockedBlockBytes, stockedBlocks);
}

} // namespace

const RaidMap* FindRaidMap(std::string_view name) {
    const auto found = std::ranges::find(raidMaps, name, &RaidMap::name);
    return found == raidMaps.end() ? nullptr : &*found;
}

void RegisterRaidScenes(Catalogue& catalogue) {
    for (const RaidMap& map : raidMaps) {
        catalogue.AddScene(map.loadingScene, [&map] { BuildLoadingScene(map); });
        catalogue.AddScene(map.lobbyScene, [&map] { BuildLobby(map); });
        catalogue.AddScene(map.matchScene, [&map] { Place::Build(map.matchScene); });
    }
}

} // namespace ironhold
