// What happens when the player comes home: time takes its toll, the colonists appear, and supplies are handed over.

#include "colony/ColonyManager.h"

#include "characters/camera/PlayerCamera.h"
#include "characters/player/Player.h"
#include "colony/Colonist.h"
#include "core/util/NavMeshUtils.h"
#include "engine/base/Random.h"
#include "engine/net/NetworkManager.h"
#include "engine/scene/Assets.h"
#include "engine/ui/TextBlock.h"
#include "hud/PlayerUIManager.h"
#include "items/inventory/InventoryManager.h"

namespace ironhold {
namespace {

/// Around a start position.
constexpr float spawnDistance = 1;
/// A roll above this brings an item, and any other resources.
constexpr float itemReturnThreshold = 0.8f;
constexpr const char* colonistReturnLootSuffix = " Brought supplies back from his journey";
/// The banner for a companion who fell on the last raid, in the words of a death at home.
constexpr const char* fallenCompanionSuffix = " Died On The Raid";

/// `show` opens the HUD's popup card once the camera has finished with everything before it.
void QueuePrompt(std::function<void(PlayerUIManager&)> show) {
    PlayerCamera* camera = PlayerCamera::Main();
    PlayerUIManager* hud = PlayerUIManager::Registered();
    if (camera && hud)
        camera->AddEvent({.eventType = PlayerCamera::CameraEventType::ShowPrompt,
                          .onStarted = {hud, [hud, show = std::move(show)] { show(*hud); }}});
}

void BringToLife(Colonist& colonist, const SharedColonist& record, Human* leader) {
    record->spawnedColonist = colonist;
    colonist.SetColonistData(record);
    colonist.skin = record->skin;
    NetworkServer::Spawn(colonist.GetObject());
    if (leader)
        leader->SetCompanion(colonist);
    colonist.Identity()->GiveAuthorityToServer();
}

} // namespace

void ColonyManager::OnFirstFrame() {
    PlayerUIManager::OnUIReady().Subscribe(this, &ColonyManager::OnUIReady);
    StartTask(SpawnColonists());
}

Routine ColonyManager::SpawnColonists() {
    // The camera comes with the player's character, whom the companion needs.
    while (!NetworkServer::IsActive() || !PlayerCamera::Main())
        co_await NextFrame{};

    for (int i = 0; i < GetColonistCount(); ++i)
        GetColonistAtIndex(i)->UpdateHealth();
    auto& roster = ColonyData::Live().colonists;
    SortColonists(roster);

    SpawnCompanion();
    for (std::size_t i = 0; i < roster.size() && i < maxColonistsSpawn; ++i)
        SpawnColonist(roster[i], nullptr);
}

void ColonyManager::SpawnCompanion() {
    if (const SharedColonist companion = GetCompanion())
        SpawnColonist(companion, Player::Local());
}

void ColonyManager::SpawnColonist(SharedColonist colonistData, Human* leader) {
    NetworkManager* network = NetworkManager::Current();
    if (!colonistData->IsValid() || !network)
        return;
    const Object* start = network->NextStartPosition();
    const Vec3 position = NavMeshUtils::GetNavMeshRandomPointSphere(start ? start->Position() : Vec3{}, spawnDistance);

    const auto onCreated = [colonistData, leader = Ref<Human>{leader}](Object* object) {
        if (!object)
            Log::Error("Error spawning colonist");
        else if (!NetworkServer::IsActive())
            object->Destroy();
        else
            BringToLife(*object->Get<Colonist>(), colonistData, leader.Get());
    };
    Assets::Create(std::string{Colonist::templateKey}, {.position = position}, {this, onCreated});
}

// Supplies

void ColonyManager::OnUIReady() {
    if (std::string& fallen = FallenCompanionName(); !fallen.empty()) {
        PlayerUIManager::Instance()->ShowColonyText(TextBlock::Literal(fallen) + fallenCompanionSuffix);
        fallen.clear();
    }
    // Those who are back together leave again for trips of different lengths.
    int days = 1;
    for (const SharedColonist& colonist : ColonyData::Live().colonists) {
        if (colonist->health == 0 || !colonist->HasReturnLoot())
            continue;
        OnColonistReturnLoot(*colonist);
        colonist->SetNextLootReturnTime(days++);
    }
}

void ColonyManager::OnColonistReturnLoot(const ColonistData& colonist) {
    InventoryManager& inventory = *InventoryManager::Instance();
    const std::string header = TextBlock::Literal(colonist.name) + colonistReturnLootSuffix;

    if (Random::Value() > itemReturnThreshold) {
        if (const std::optional<IHasPrefabName> item = inventory.GetRandomItem()) {
            QueuePrompt([header, item](PlayerUIManager& hud) { hud.ShowItemPrompt(header, *item); });
            return;
        }
    }
    int weaponResources = 0;
    int colonyResources = 0;
    inventory.GetRandomResources(weaponResources, colonyResources);
    QueuePrompt([=](PlayerUIManager& hud) { hud.ShowResourcesPrompt(header, weaponResources, colonyResources); });
}

} // namespace ironhold
