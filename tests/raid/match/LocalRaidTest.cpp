/*
 * Runs raids that the game hosts itself, from the filling of a map through waves, tour and endings
 * to the return to the colony. A typical test makes a GameApp and enters a raid, then acts on the
 * player or server directly, or by taps and pad presses, and waits with StepUntil under a time
 * limit. Loops over maps or endings make a new app for each case; where a run must remember an
 * earlier one, both are given the same folder. WalkOut and Die are the shared ways to end a raid.
 */
#include "ai/Raider.h"
#include "characters/camera/PlayerCamera.h"
#include "colony/Colonist.h"
#include "colony/ColonyManager.h"
#include "engine/input/ActionMap.h"
#include "hud/PlayerUIManager.h"
#include "items/inventory/InventoryManager.h"
#include "items/progression/XPManager.h"
#include "raid/exits/Exit.h"
#include "raid/loot/Loot.h"
#include "raid/match/MatchInterestManager.h"
#include "raid/places/Place.h"
#include "support/Raids.h"
#include "support/Taps.h"

namespace ironhold {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// The manager is told while the character still exists, as a destroyed one could not be passed to
// it.
void Despawn(NetworkIdentity& character) {
    NetworkMatchManager::Current()->OnAIHumanDeath(character);
    NetworkServer::Destroy(character.GetObject());
}

TEST(LocalRaid, EveryMapFillsAndOpensTheFarthestExit) {
    for (const RaidMap& map : raidMaps) {
        SCOPED_TRACE(map.name);
        GameApp app;
        ColonyData::Live().leaderSkin = "Nun_Female";
        ColonyData::Live().companionColonist = ColonyManager::AddColonist();
        const Match& match = EnterLocalRaid(app, 12, map);
        const Player& player = *Player::Local();

        EXPECT_TRUE(IsInScene(map.matchScene));
        EXPECT_EQ(NetworkServer::Port(), 0);
        EXPECT_EQ(*player.skin, "Nun_Female");
        EXPECT_EQ(player.companion.Get(), World::Find<Colonist>());
        EXPECT_EQ(match.Crates().size(), Place::Points(map.matchScene, Place::loot).size());
        for (const Loot* crate : World::FindAll<Loot>())
            EXPECT_TRUE(crate->HasAnyLoot());
        for (const NetworkIdentity* identity : match.GetAllIdentities())
            EXPECT_EQ(identity->GetObject().GetPartition(), match.partition);

        int leaders = 0;
        for (const Raider* raider : World::FindAll<Raider>()) {
            // A leader that is set marks a follower. Followers go one deep, and they are left out
            // of the count and of the distance check.
            if (raider->leader) {
                EXPECT_FALSE(raider->companion) << "A follower has a follower";
            } else {
                ++leaders;
                EXPECT_GT(glm::distance(raider->Position(), player.Position()), MatchSpawner::spawnDistance - 1);
            }
        }
        EXPECT_EQ(leaders, 10);

        const Exit* chosen = NetworkMatchManager::Current()->GetExit();
        const auto away = [&](const Exit* exit) {
            return glm::distance(exit->GetObject().Position(), player.Position());
        };
        for (const Exit* exit : World::FindAll<Exit>()) {
            // Exactly one exit is open, and none may lie farther from the player than it does.
            EXPECT_EQ(exit->IsOpen(), exit == chosen);
            EXPECT_LE(away(exit), away(chosen));
        }
    }
}

TEST(LocalRaid, RollsGiveTheCrateSizes) {
    // Rolls on both sides of each border: 1 to 59 give 50, 60 to 87 give 150, 88 to 95 give 250
    // and 96 to 100 give 350.
    for (const auto& [roll, minLoot] :
         {std::pair{1, 50}, {59, 50}, {60, 150}, {87, 150}, {88, 250}, {95, 250}, {96, 350}, {100, 350}})
        EXPECT_EQ(MatchSpawner::CrateSizeForRoll(roll).minLoot, minLoot) << roll;
}

TEST(LocalRaid, ANewWaveComesOnceHalfAreLeft) {
    GameApp app;
    const Match& match = EnterLocalRaid(app, 12);
    // The set changes with each call, so its first element is looked up anew.
    while (match.AIHumans().size() > 7)
        Despawn(**match.AIHumans().begin());
    app.StepSeconds(1);
    ASSERT_EQ(match.AIHumans().size(), 7u);

    // Seven were still too many; the step to six, half of the 12 asked for, brings the next wave,
    // and the match must hold at least 12 again.
    Despawn(**match.AIHumans().begin());
    app.StepSeconds(1);
    EXPECT_GE(match.HumanCount(), 12);
}

TEST(LocalRaid, AMatchWithoutPlayersStartsAndOnlyABackgroundOneStaysEmpty) {
    GameApp app;
    EnterLocalRaid(app, 3);
    Matches().CreateNewMatch();
    Matches().CreateBackgroundMatch();
    app.StepSeconds(2);

    std::vector<std::pair<bool, std::size_t>> filled;
    for (const Match* match : Matches().GetMatches())
        if (match->Players().empty())
            filled.emplace_back(match->IsBackgroundMatch(), match->AIHumans().size() + match->Crates().size());
    // The sum of raiders and crates: above 3 for the plain match and 0 for the background one, in
    // whichever order they come.
    EXPECT_THAT(filled, testing::UnorderedElementsAre(testing::Pair(false, testing::Gt(3u)), testing::Pair(true, 0u)));
}

TEST(LocalRaid, TheFallenAndTheDestroyedLeaveTheBooks) {
    GameApp app;
    Match& match = EnterLocalRaid(app, 2);
    // Keeps new raiders from replacing the fallen, for otherwise the wait below might not end.
    Spawner().maxHumans = 0;
    Spawner().SpawnWeapons(match);
    app.StepFrames(2);
    ASSERT_EQ(match.Items().size(), 10u);

    // Nobody tells the manager of these.
    NetworkServer::Destroy((*match.Items().begin())->GetObject());
    (*match.Crates().begin())->GetObject().Destroy();
    for (Raider* raider : World::FindAll<Raider>()) {
        raider->downChance = 0;
        raider->CmdTakeDamage(1000, raider->Position(), DamageType::Bullet, {});
    }
    EXPECT_TRUE(app.StepUntil([] { return !World::Find<Raider>(); }, 60));

    // The 1 is the player. With the raiders gone, the match's own lists, the spawned identities
    // and the interest manager's map must all agree, so an entry left behind by a destroyed crate
    // or item shows up as a difference.
    const std::size_t spawned = NetworkIdentity::SpawnedCount();
    EXPECT_TRUE(match.AIHumans().empty());
    EXPECT_EQ(1 + match.Crates().size() + match.Items().size(), spawned);
    EXPECT_EQ(NetworkMatchManager::Current()->matchInterestManager->MappedCount(), spawned);
}

TEST(LocalRaid, TheInterstitialComesFirstFromTheThirdRaid) {
    GameApp app;
    XPManager::Instance()->xpData.matchesPlayed = 2;
    SceneLoader::Load(Scenes::westLoadingScene);
    ASSERT_TRUE(app.StepUntil([] { return GameApp::CountEvents("ad_complete") == 1; }));
    EXPECT_EQ(GameApp::CountEvents("ad_start"), 1);

    // Together the two waits put the start of the server between 1.9 and 4.1 seconds after the ad
    // is complete.
    app.StepSeconds(1.9f);
    EXPECT_FALSE(NetworkServer::IsActive());
    EXPECT_TRUE(app.StepUntil(NetworkServer::IsActive, 2.2f));
}

TEST(LocalRaid, AnUnreachableServerIsNamedOnTheLoadingScreenAndMeansALocalRaid) {
    constexpr float longestHostWait = 4;
    TestNetwork network;
    GameApp& app = network.AddApp<GameApp>();
    // No server is added to the network, so the attempt to connect runs into its time limit.
    GameManager::SetOnline(true);
    SceneLoader::Load(Scenes::westLoadingScene);
    ASSERT_TRUE(network.StepUntil(
        app, [] { return !LoadingNotice().empty(); }, NetworkClient::connectSeconds + 1));
    EXPECT_EQ(LoadingNotice(), "The server could not be reached");
    EXPECT_EQ(World::Find<MatchLoadingUI>()->loadingText->text.substr(0, 15), "Raiding offline");
    // Long enough to be read.
    network.StepSeconds(1.5f);
    EXPECT_EQ(LoadingNotice(), "The server could not be reached");
    ASSERT_TRUE(network.StepUntil(app, IsInRaid, longestHostWait + 1));
    EXPECT_TRUE(NetworkMatchManager::Current()->hostOnlyMatch);
    EXPECT_TRUE(network.StepUntil(app, World::Find<Raider>));
}

TEST(LocalRaid, TheFirstRunHasATourBeforeTheCountdown) {
    // Outlives both apps, as the second must find what the first one stored.
    const TemporaryDirectory folder;
    const auto isCounting = [] { return PlayerUIManager::Instance()->matchCountdown->IsActiveSelf(); };
    {
        GameApp app{Managers::Standing, folder.path};
        EnterLocalRaid(app, 2);
        for (Raider* raider : World::FindAll<Raider>())
            raider->RemovePlanner();
        for (const char* step : {"Loot", "Survive", "Escape"}) {
            EXPECT_TRUE(app.StepUntil([&] { return PlayerUIManager::Instance()->colonyText->text == step; })) << step;
            EXPECT_FALSE(isCounting());
            app.StepFrames(5);
            // Three hits of 10 in all, one in each step of the tour. They must leave no mark,
            // which is checked once the countdown runs.
            Player::Local()->CmdTakeDamage(10, {}, DamageType::Bullet, {});
        }
        EXPECT_TRUE(app.StepUntil(isCounting, 5));
        app.StepFrames(5);
        const Player& player = *Player::Local();
        EXPECT_EQ(player.stats.health, player.stats.maxHealth) << "Hurt while the controls were taken away";
        EXPECT_TRUE(player.isInvincible && player.stealthActive) << "No moment to look round once the tour is over";
        EXPECT_TRUE(app.StepUntil([&] { return !player.isInvincible && !player.stealthActive; }, 4));
    }
    // The second run in the same folder goes straight to the countdown, without a camera event.
    GameApp app{Managers::Standing, folder.path};
    EnterLocalRaid(app);
    EXPECT_TRUE(app.StepUntil(isCounting, 6));
    EXPECT_FALSE(PlayerCamera::Main()->IsEventPlaying());
}

// One way for a raid to end, with the scene and title that follow. The two amounts are what the
// balance gains, not what was carried, and keepsGear tells whether a gun is left in the loadout
// afterwards.
struct Road {
    const char* name;
    void (*take)(GameApp&);
    const char* scene;
    const char* title;
    int weaponResources;
    int colonyResources;
    bool keepsGear;
};

void WalkOut(GameApp& app) {
    Player& player = *Player::Local();
    player.GetObject().SetPosition(Flat(NetworkMatchManager::Current()->GetExitTransform()->Position()));
    // UpdateInteract is called just once, so the player has to be near the exit and free to act by
    // then.
    ASSERT_TRUE(app.StepUntil([&] { return player.nearbyExit && !player.IsBusy(); }, 20));
    player.UpdateInteract();
}

void Die(GameApp& app) {
    // Nobody can hurt a player who is still coming in, until a moment after the countdown has started.
    ASSERT_TRUE(app.StepUntil([] { return !Player::Local()->isInvincible; }, 30));
    Player::Local()->CmdTakeDamage(1000, {}, DamageType::Bullet, {});
}

TEST(LocalRaid, EachRoadOutPaysItsDueAndLeadsHome) {
    for (const Road& road : {
             // Of the 55 and 250 looted, the exit pays a minimum of 100 for the first and the
             // second in full. The other roads pay 0.3 of each, cut to whole numbers: 16.5 becomes
             // 16, and 75 stays.
             Road{"exit", WalkOut, Scenes::exitedScene, "You got out alive", 100, 250, true},
             Road{"death", Die, Scenes::deathScene, "You died", 16, 75, false},
             Road{"time-out", [](GameApp&) {}, Scenes::deathScene, "Failed to escape in time", 16, 75, false},
         }) {
        SCOPED_TRACE(road.name);
        GameApp app;
        Config::Get().ads = Config::AdSupply::None;
        // Far from the next level, so that only the haul is paid.
        XPManager::Instance()->xpData.totalXP = XPManager::GetXPAmountForLevel(10) + 10;
        InventoryManager& inventory = *InventoryManager::Instance();
        inventory.SetLoadout(inventory.BuildRaiderLoadout());
        // Read after the loadout is set and before the raid, so the differences below are the
        // raid's pay alone.
        const int weaponBefore = InventoryManager::WeaponResources();
        const int colonyBefore = InventoryManager::ColonyResources();

        EnterLocalRaid(app);
        // Short enough for the time-out road, whose function does nothing, to end by itself within
        // the 60 seconds below.
        NetworkMatchManager::Current()->matchTimeSeconds = 20;
        Player::Local()->LootWeaponResources(55);
        Player::Local()->LootColonyResources(250);
        road.take(app);
        ASSERT_TRUE(app.StepUntil([&] { return IsInScene(road.scene); }, 60));
        app.StepFrames(2);

        EXPECT_THAT(ScreenTexts(), Contains(road.title));
        EXPECT_EQ(InventoryManager::WeaponResources() - weaponBefore, road.weaponResources);
        EXPECT_EQ(InventoryManager::ColonyResources() - colonyBefore, road.colonyResources);
        EXPECT_EQ(!inventory.GetLoadout().Guns().empty(), road.keepsGear);
        EXPECT_FALSE(NetworkManager::Current());
        EXPECT_EQ(NetworkIdentity::SpawnedCount(), 0u);

        TapText(app, "Continue");
        EXPECT_TRUE(app.StepUntil([] { return IsInScene(Scenes::colonyScene) && Player::Local(); }));
    }
}

TEST(LocalRaid, AGamepadAloneChoosesAGunPausesAndGetsHomeFromTheResults) {
    GameApp app;
    Config::Get().ads = Config::AdSupply::None;
    InventoryManager& inventory = *InventoryManager::Instance();
    inventory.SetLoadout(inventory.BuildRaiderLoadout());
    EnterLocalRaid(app);
    ASSERT_TRUE(app.StepUntil([] { return !testing::Value(ScreenTexts(), Contains("IRONHOLD")); }, 10));
    std::vector<std::string> performed;
    // The name is captured by value, as the loop variable is gone by the time an action is
    // performed.
    for (const std::string action : {"EquipWeapon", "Loot/Craft", "Equip"})
        ActionMap::Find("Player").OnPerformed(action).Subscribe(
            &app.owner, [&performed, action](const ActionContext&) { performed.push_back(action); });

    // With no screen open the D-pad chooses guns, whatever buttons the HUD shows.
    PressPad(app, "dpadUp");
    EXPECT_THAT(performed, ElementsAre("EquipWeapon"));
    EXPECT_EQ(UiSystem::Focused(), nullptr);

    // Cleared here and checked after the menus close: none of the presses in between may reach the
    // three actions.
    performed.clear();
    const Object& pauseMenu = *PlayerUIManager::Instance()->pauseMenu;
    PressPad(app, "start");
    ASSERT_TRUE(pauseMenu.IsActiveSelf());
    PadTo(app, "Settings");
    PressPad(app, "buttonSouth");
    EXPECT_THAT(ScreenTexts(), Contains("Done"));
    // Closes the topmost screen: here Settings, with the pause menu still open under it. Later the
    // same button closes the pause menu itself.
    PressPad(app, "buttonEast");
    EXPECT_THAT(ScreenTexts(), Not(Contains("Done")));
    EXPECT_TRUE(pauseMenu.IsActiveSelf());
    PadTo(app, "Resume");
    PressPad(app, "buttonSouth");
    EXPECT_FALSE(pauseMenu.IsActiveSelf());
    PressPad(app, "start");
    PressPad(app, "buttonEast");
    EXPECT_FALSE(pauseMenu.IsActiveSelf());
    EXPECT_THAT(performed, IsEmpty());

    Die(app);
    ASSERT_TRUE(app.StepUntil([] { return IsInScene(Scenes::deathScene); }, 60));
    app.StepFrames(2);
    PadTo(app, "Continue");
    PressPad(app, "buttonSouth");
    EXPECT_TRUE(app.StepUntil([] { return IsInScene(Scenes::colonyScene) && Player::Local(); }));
}

} // namespace
} // namespace ironhold
