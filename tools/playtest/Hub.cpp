/*
 * Takes the bot from a launch into the colony and about in it, with scripts that run over many
 * frames. GetPastStartUp ends in the colony or at the screen that creates one, and CreateColony or
 * StartArmed goes on from there. News cards may take the controls away at any time, so the
 * waiting, walking and gate steps ask TakeControls anew in each frame. OpenTable and
 * LeaveThroughGate first use WalkTo to get near, then tap the prompt.
 */
#include "playtest/Hub.h"

#include "characters/camera/PlayerCamera.h"
#include "characters/player/Player.h"
#include "colony/ColonyManager.h"
#include "colony/screens/CreateColonyUI.h"
#include "colony/tutorial/TutorialData.h"
#include "core/menus/SignInConfirmationUI.h"
#include "core/save/SaveManager.h"
#include "core/startup/StartupManager.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiSystem.h"
#include "hud/InteractUI.h"
#include "hud/PlayerUIManager.h"
#include "hud/widgets/PromptUI.h"
#include "items/inventory/InventoryManager.h"
#include "playtest/Tutorials.h"
#include "playtest/Wayfinder.h"
#include "raid/exits/Exit.h"
#include "screens/tables/Table.h"
#include "screens/tables/TableUI.h"

namespace ironhold {
namespace {

constexpr const char* colonyName = "Fort Hope";
constexpr int mostSkinsBrowsed = 6;
/// One crafted, and two from the tutorial raider's backpack.
constexpr int spareMagazines = 3;
/// Every colonist may have something to show.
constexpr float hubPatienceSeconds = 180;
/// The colony queues its news this long after it has come up.
constexpr float quietSeconds = 3;

// The save is made last, once the colony, the tutorial index and the loadout are in place. The gun
// holds a magazine besides the spares, so there are 1 + 3 = 4 in all.
void MakeArmedSave() {
    ColonyManager::SetColonyData(ColonyManager::GetLeaderSkin(), colonyName);
    TutorialData::Live().tutorialIndex = tutorialCount;

    InventoryManager& inventory = *InventoryManager::Instance();
    const GunKind& handgun = *inventory.GetInventoryGuns().front();
    Loadout loadout{.gunDataRightHip = handgun.CreateCraftedItem()};
    loadout.gunDataRightHip.magazine = handgun.CreateMagazine();
    loadout.gunDataRightHip.stockTier = loadout.gunDataRightHip.sightTier = 1;
    for (int i = 0; i < spareMagazines; ++i)
        loadout.AddMagazines(handgun.CreateMagazine());
    inventory.SetLoadout(std::move(loadout));
    SaveManager::Instance()->NewSave();
}

const Object* FindTouchButton(std::string_view controlPath) {
    for (const TouchButton* button : World::FindAll<TouchButton>())
        if (button->controlPath == controlPath)
            return &button->GetObject();
    return nullptr;
}

} // namespace

Script GetPastStartUp(Bot& bot) {
    // The loop below ends as soon as the start scene is not the active one, so a frame goes by
    // before the first check.
    co_await NextFrame{};
    bot.Note("title");
    for (const double end = Time::Now() + Bot::patienceSeconds; Bot::InScene(Scenes::startScene);) {
        const StartupManager& startUp = *StartupManager::Instance();
        if (startUp.privacyPolicyObj->IsActiveInHierarchy()) {
            co_await bot.LookAt("consent");
            co_await bot.Tap(startUp.privacyPolicyAccept);
        } else if (UiSystem::FindTapPoint(startUp.signInConfirmationUI->cancelButton->GetObject())) {
            co_await bot.LookAt("sign-in prompt");
            co_await bot.Tap(startUp.signInConfirmationUI->cancelButton);
        }
        if (Time::Now() > end)
            bot.Fail("Stalled starting up");
        co_await NextFrame{};
    }
}

// Browses 1 to 6 skins. The name field is tapped before the text is sent, so that it has the focus
// to receive it.
Script CreateColony(Bot& bot) {
    const Ref<CreateColonyUI> screen = World::Find<CreateColonyUI>();
    for (int skins = bot.random.Range(1, mostSkinsBrowsed + 1); skins > 0; --skins)
        co_await bot.Tap(screen->nextSkinButton);
    co_await bot.Tap(screen->colonyNameInput);
    // What a touch screen's keyboard sends.
    Input::Inject(TextEvent{colonyName});
    co_await bot.LookAt("create colony");
    co_await bot.Tap(screen->finishButton);
    co_await bot.WaitFor("the colony", [] { return Bot::InScene(Scenes::colonyScene); });
}

Script StartArmed(Bot& bot) {
    // This may have run already, as in PlayMonkey. It then ends after one frame, since the start
    // scene is gone.
    co_await GetPastStartUp(bot);
    if (Bot::InScene(Scenes::createColonyScene)) {
        MakeArmedSave();
        SceneLoader::LoadAsync(Scenes::colonyScene);
    }
    co_await SettleIn(bot);
}

// A card is tapped only once it has fully faded in. The answer is still null in that frame, since
// the player was looked up before the tap.
Player* TakeControls(Bot& bot) {
    const PlayerUIManager* hud = PlayerUIManager::Registered();
    Player* player = Bot::FreePlayer();
    if (!player && hud && hud->promptUI->canvasGroup->alpha >= 1 &&
        bot.thumbs.Tap(hud->promptUI->closeButton->GetObject()))
        bot.Note("colony news");
    return player;
}

Script SettleIn(Bot& bot) {
    double busyTime = Time::Now();
    // The quiet must be unbroken: a card after 2.9 seconds sets busyTime anew, and the 3 seconds
    // begin again.
    const auto isQuiet = [&] {
        if (!Bot::InScene(Scenes::colonyScene) || !TakeControls(bot))
            busyTime = Time::Now();
        return Time::Now() - busyTime > quietSeconds;
    };
    co_await bot.WaitFor("the controls in the colony", isQuiet, hubPatienceSeconds);
}

// Also ends when the goal has been destroyed, so a caller that needs the arrival has to check for
// it. The goal must exist at the start, as its name goes into the message.
Script WalkTo(Bot& bot, Ref<Object> goal, std::function<bool(const Player&)> hasArrived) {
    Wayfinder wayfinder{bot.random};
    const auto walk = [&] {
        const Player* player = TakeControls(bot);
        if (!player)
            return false;
        if (!goal || hasArrived(*player))
            return true;
        const Vec3 direction = wayfinder.Direction(player->Position(), goal->Position());
        bot.thumbs.Walk(direction);
        bot.thumbs.Face(direction);
        return false;
    };
    co_await bot.WaitFor(fmt::format("the walk to \"{}\" to end", goal->name), walk, hubPatienceSeconds);
}

Script OpenTable(Bot& bot, Ref<Table> table) {
    const InteractUI& prompts = *PlayerUIManager::Instance()->interactUI;
    // A colonist's news may take the controls away just as the finger comes down.
    for (const double end = Time::Now() + hubPatienceSeconds; !Player::Local()->IsAtTable();) {
        co_await WalkTo(bot, table->GetObject(), [&](const Player& player) { return player.nearbyTable == table; });
        bot.thumbs.Tap(*prompts.craftUI);
        if (Time::Now() > end)
            bot.Fail("Stalled opening a table");
        co_await NextFrame{};
    }
    // The player can be at the table before its screen is there, and CloseTable relies on finding
    // that screen.
    co_await bot.WaitFor("the table's screen", [] { return World::Find<TableUI>() != nullptr; });
}

Script CloseTable(Bot& bot) {
    co_await bot.Tap(World::Find<TableUI>()->finishButton);
    co_await bot.WaitFor("the table to close", [] { return !Player::Local()->IsAtTable(); });
}

Script ChooseView(Bot& bot, bool topDown) {
    // One button serves both directions, so it is tapped only while the view is the wrong one.
    co_await bot.WaitFor("the view to switch", [&] {
        if (PlayerCamera::TopDownCamera() != topDown && TakeControls(bot))
            bot.thumbs.Tap(*FindTouchButton("<Touch>/camera"));
        return PlayerCamera::TopDownCamera() == topDown;
    });
}

// The scene named must be that of an exit in the colony. The gate is kept as a Ref, which turns
// null when the gate is destroyed along with its scene, and that ends the wait.
Script LeaveThroughGate(Bot& bot, std::string_view loadingScene) {
    const std::vector<Exit*> gates = World::FindAll<Exit>();
    const Ref<Exit> gate =
        *std::ranges::find_if(gates, [&](const Exit* exit) { return exit->GetExitScene() == loadingScene; });
    co_await WalkTo(bot, gate->GetObject(), [&](const Player& player) { return player.nearbyExit == gate; });
    co_await bot.LookAt("colony gate");
    co_await bot.WaitFor("the gate to lead away", [&] {
        if (gate && TakeControls(bot))
            bot.thumbs.Tap(*PlayerUIManager::Instance()->interactUI->exitUI);
        return !gate;
    });
}

} // namespace ironhold
