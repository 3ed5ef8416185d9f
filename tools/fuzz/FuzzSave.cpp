// The text of a save, which is sealed, loaded by the managers, and shown: in the colony and on both of its tables.

#include "characters/player/Player.h"
#include "colony/ColonyData.h"
#include "colony/tutorial/TutorialData.h"
#include "core/save/SaveManager.h"
#include "core/startup/Scenes.h"
#include "engine/scene/SceneLoader.h"
#include "engine/storage/DataFolder.h"
#include "engine/ui/UiSystem.h"
#include "fuzz/Fuzzing.h"
#include "items/inventory/InventoryManager.h"
#include "items/progression/XPManager.h"
#include "screens/tables/Table.h"

#include <nlohmann/json.hpp>

namespace ironhold {
namespace {

using Json = nlohmann::json;

constexpr int maxChanges = 12;
constexpr int tapsOnEachTable = 12;
constexpr float frameSeconds = 0.25f;
/// Until the HUD is ready.
constexpr int arrivalFrames = 24;

// Seeds

Bytes SaveOf(void (*play)()) {
    // `play` runs on a signed-in game with a named colony and before the save is written, so
    // whatever it sets ends up in the seed.
    FuzzedGame game;
    game.SignIn();
    ColonyData::Live() = {.colonyName = "Holdout", .leaderSkin = "Nun_Female"};
    play();
    SaveManager::SetCanSaveCloud(false);
    SaveManager::Instance()->NewSave();
    // Takes the file from disk and opens it, since the fuzzer works on the plain text. Run seals
    // it again with the same key.
    const std::string text = *Cipher::Decrypt(*DataFolder::Read(SaveManager::localFileName), SaveManager::SavedKey());
    return {text.begin(), text.end()};
}

// Fills lists that the plain seed leaves untouched, with colonists, equipment and stored items, so
// that changes have entries of each kind to work on.
void PlayForLong() {
    constexpr int plenty = 50'000;
    constexpr int afterTheTutorials = 4;
    InventoryManager& inventory = *InventoryManager::Instance();
    const auto colonist = [&](const char* name) {
        auto record = std::make_shared<ColonistData>("Punk_Female", name);
        record->loadout = inventory.BuildRaiderLoadout();
        return record;
    };
    ColonyData::Live().colonists = {colonist("Rue"), colonist("Ada")};
    ColonyData::Live().companionColonist = colonist("Kit");
    TutorialData::Live().tutorialIndex = afterTheTutorials;
    XPManager::Instance()->xpData.totalXP = plenty;
    inventory.inventoryData.weaponResources = inventory.inventoryData.colonyResources = plenty;

    Loadout loadout = inventory.BuildRaiderLoadout();
    loadout.armorData = {1, "HeavyArmor"};
    loadout.explosives = {{2, "Grenade"}};
    loadout.consumables = {{3, "MedKit", ConsumableType::MedKit, 50}};
    inventory.SetLoadout(loadout);
    inventory.GetArmory<GunData>().push_back(inventory.BuildRaiderLoadout().Guns().front());
    inventory.GetArmory<ArmorData>().push_back({4, "LightArmor"});
    inventory.GetArmory<ExplosiveData>().push_back({5, "NailBomb"});
    inventory.GetArmory<ConsumableData>().push_back({6, "Bandage"});
}

// Changes

void Collect(Json& node, std::vector<Json*>& nodes) {
    nodes.push_back(&node);
    if (node.is_structured())
        for (Json& child : node)
            Collect(child, nodes);
}

// The root counts as a node too, so there is always one to pick, and all have the same chance. The
// list is built anew for each call, because a change can move or remove the nodes that earlier
// pointers led to.
Json& AnyNode(Json& root, RandomStream& random) {
    std::vector<Json*> nodes;
    Collect(root, nodes);
    return *PickFrom(nodes, random);
}

/// Nearly always keeps the node's type, since a save with a wrong one is refused whole.
void Change(Json& node, Json& donor, RandomStream& random) {
    // One change in 60 ignores the type and puts in null or a copy of a donor's node. Otherwise a
    // filled array has an even chance to gain 1 to 8 copies of one of its own elements. Failing
    // that, a filled array or object loses one entry. Null and empty containers stay as they are.
    constexpr int oneIn = 60;
    const auto names = AwkwardNames();
    if (random.Next() % oneIn == 0)
        node = random.Next() % 2 == 0 ? Json{} : Json(AnyNode(donor, random));
    else if (node.is_number())
        node = PickFrom(awkwardNumbers, random);
    else if (node.is_string())
        node = PickFrom(names, random);
    else if (node.is_boolean())
        node = !node.get<bool>();
    else if (node.is_array() && !node.empty() && random.Next() % 2 == 0)
        node.insert(node.end(), 1 + random.Next() % 8, Json(PickFrom(node, random)));
    else if (node.is_structured() && !node.empty())
        node.erase(std::next(node.begin(), static_cast<long>(random.Next() % node.size())));
}

// Showing

/// Taps any one of the controls that a finger could reach.
void TapSomething(FuzzedGame& game, RandomStream& random) {
    std::vector<Control*> controls = World::FindAll<Control>();
    while (!controls.empty()) {
        // Moving the pick to the back makes it cheap to drop if no finger can reach it. Each pass
        // taps or removes one control, so the loop ends, and with none in reach no frame passes.
        std::swap(PickFrom(controls, random), controls.back());
        if (const std::optional<Vec2> pixel = UiSystem::FindTapPoint(controls.back()->GetObject())) {
            // Both phases are queued before the one frame, which therefore sees a complete tap.
            for (const PointerPhase phase : {PointerPhase::Down, PointerPhase::Up})
                Input::Inject(TouchEvent{0, phase, *pixel});
            return game.StepFrames(1, frameSeconds);
        }
        controls.pop_back();
    }
}

void Visit(const Ref<Table>& table, FuzzedGame& game, RandomStream& random) {
    if (!table || !Player::Local())
        return;
    table->OpenTableUI({Player::Local(), &Player::UpdatePlayerLoadout}, {});
    game.StepFrames(2, frameSeconds);
    // A tap may close the table or leave the scene, so both the table and its UI are checked again
    // before each one.
    for (int tap = 0; tap < tapsOnEachTable && table && table->tableUIObj; ++tap)
        TapSomething(game, random);
    if (table && table->tableUIObj)
        table->CloseUI();
    game.StepFrames(2, frameSeconds);
}

} // namespace

std::vector<Bytes> Target::MakeSeeds() {
    return {SaveOf([] {}), SaveOf(PlayForLong)};
}

Bytes Target::Mutate(ByteView input, ByteView other, RandomStream& random) {
    constexpr int blindOneIn = 10;
    // With exceptions turned off, a text that is not JSON yields a discarded value, which is
    // tested below.
    Json save = Json::parse(input, nullptr, false);
    Json donor = Json::parse(other, nullptr, false);
    if (save.is_discarded() || donor.is_discarded() || random.Next() % blindOneIn == 0) {
        Bytes bytes{input.begin(), input.end()};
        // The extra byte leaves room to grow, even for an empty input.
        MutateBlindly(bytes, bytes.size() + 1);
        return bytes;
    }
    // Changes add up: each one picks from the tree as the last one left it.
    for (auto changes = 1 + random.Next() % maxChanges; changes > 0; --changes)
        Change(AnyNode(save, random), donor, random);
    // A string may hold broken UTF-8, as one of the awkward names does, and dump would throw on it
    // by default. Here the bad bytes are replaced.
    const std::string text = save.dump(-1, ' ', false, Json::error_handler_t::replace);
    return {text.begin(), text.end()};
}

void Target::Run(ByteView input) {
    const std::string text{input.begin(), input.end()};
    FuzzedGame game;
    // Has to happen before signing in, which loads the save. Sealing it with the expected key lets
    // the altered text get past decryption to the code that reads it.
    Require(static_cast<bool>(
                DataFolder::Replace(SaveManager::localFileName, *Cipher::Encrypt(text, SaveManager::SavedKey()))),
            "the save is stored");
    game.SignIn();
    // A save that was refused leaves nothing of the input to show.
    if (Log::Count("The local save is unreadable") > 0)
        return;

    SceneLoader::Load(Scenes::colonyScene);
    game.StepFrames(arrivalFrames, frameSeconds);
    // The taps depend on the text alone, so running the same input again taps in the same way.
    RandomStream random{std::hash<std::string>{}(text)};
    Visit(World::Find<CraftingTable>(), game, random);
    Visit(World::Find<ColonyTable>(), game, random);
}

} // namespace ironhold
