/*
 * Takes raids from matchmaking to their end with a server and several clients, and checks that
 * both sides agree and that nothing is left over. Clients are either full games, which load the
 * loading scene or go through Join, or bare connections made by Connect that send nothing by
 * themselves. What a client brings along, such as a companion, must be set while that client is
 * current and before it joins. PlayerCounts leaves the server current, and many checks after it
 * depend on that.
 */
#include "ai/Raider.h"
#include "colony/Colonist.h"
#include "colony/ColonyManager.h"
#include "engine/base/JsonWriter.h"
#include "hud/PlayerUIManager.h"
#include "items/CharacterStaticData.h"
#include "items/inventory/InventoryItem.h"
#include "items/inventory/InventoryManager.h"
#include "raid/loot/Loot.h"
#include "raid/match/MatchInterestManager.h"
#include "raid/results/MatchResults.h"
#include "services/Dialogs.h"
#include "support/Raids.h"

namespace ironhold {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A client that is no game: it connects, and sends only what the test has it send.
NetworkManager& Connect(TestNetwork& network, TestApp*& app) {
    // The new app is current from here on, so the manager is created in it. The caller's pointer
    // is overwritten, and with repeated calls only the last client stays in reach.
    app = &network.AddApp<GameApp>(Managers::None);
    auto& manager = Object::Create("Network").Add<NetworkManager>();
    manager.StartClient();
    // An EXPECT, since an ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(network.StepUntil(*app, NetworkClient::IsConnected));
    return manager;
}

// One number for each match in the server's order: 2, 1 means a pair in the first and one player
// alone in the second. Leaves the server current.
std::vector<std::size_t> PlayerCounts(GameApp& server) {
    server.MakeCurrent();
    std::vector<std::size_t> counts;
    for (const Match* match : Matches().GetMatches())
        counts.push_back(match->Players().size());
    return counts;
}

// What the current app has spawned, which on a client is what the server lets it see. Made to be
// compared with IdsOf, which asks the server's match for its own list.
std::set<NetId> SpawnedIds() {
    std::set<NetId> ids;
    for (const NetworkIdentity* identity : World::FindAll<NetworkIdentity>())
        if (identity->IsSpawned())
            ids.insert(identity->Id());
    return ids;
}

std::set<NetId> IdsOf(const Match& match) {
    std::set<NetId> ids;
    for (const NetworkIdentity* identity : match.GetAllIdentities())
        ids.insert(identity->Id());
    return ids;
}

// Acts on the current app, so call it right after AddClient for the client that is to have the
// companion.
void GiveCompanion() {
    ColonyData::Live().companionColonist = std::make_shared<ColonistData>("Punk_Female", "Rue");
}

// The first two fill a match, which starts at once, and the third opens another. Once that one has
// been open for openTime it takes nobody more, so the latecomer gets a third: 2, 1, 1.
TEST(Matchmaking, PairsThoseWhoComeWithinASecond) {
    OnlineRaids raids;
    TestApp* app = nullptr;
    Connect(raids, app);
    Connect(raids, app);
    Connect(raids, app);
    EXPECT_THAT(PlayerCounts(raids.server), ElementsAre(2, 1));
    EXPECT_EQ(Matches().GetMatches()[0]->State(), MatchState::InProgress);
    EXPECT_EQ(Matches().GetOpenMatch(), Matches().GetMatches()[1]);

    raids.StepSeconds(Match::openTime);
    NetworkManager& late = Connect(raids, app);
    EXPECT_THAT(PlayerCounts(raids.server), ElementsAre(2, 1, 1));

    // Alone and gone within the second, without ever having had a character.
    app->MakeCurrent();
    late.Stop();
    raids.StepSeconds(2);
    EXPECT_THAT(PlayerCounts(raids.server), ElementsAre(2, 1));
    EXPECT_EQ(NetworkIdentity::SpawnedCount(), 0u) << "No match begins without its players' characters";
}

TEST(Matchmaking, OneWhoNeverSendsAPlayerDoesNotHoldUpThePartner) {
    OnlineRaids raids;
    GameApp& honest = raids.AddClient();
    TestApp* silent = nullptr;
    Connect(raids, silent);
    // Connect left the silent client current, and the scene must load in the honest one.
    honest.MakeCurrent();
    SceneLoader::Load(Scenes::westLoadingScene);
    raids.StepSeconds(1);
    ASSERT_THAT(PlayerCounts(raids.server), ElementsAre(2));

    // The limit is the server's own joinSeconds, as PlayerCounts has just made the server current.
    // By then the silent one must have been dropped, which leaves a count of 1.
    EXPECT_TRUE(raids.StepUntil(honest, IsInRaid, NetworkManager::Current()->joinSeconds));
    EXPECT_THAT(PlayerCounts(raids.server), ElementsAre(1));
}

// Compares what each client sees with what the server holds for its match, then has one partner
// hurt the other and a raider.
TEST(OnlineRaid, TwoShareAMatchAndAThirdIsApart) {
    OnlineRaids raids{6};
    raids.simulated->delaySeconds = 0.05f;
    GameApp& ann = raids.AddClient();
    GameApp& bob = raids.AddClient();
    GameApp& cat = raids.AddClient();
    raids.Join({&ann, &bob});
    raids.Join({&cat});

    ASSERT_THAT(PlayerCounts(raids.server), ElementsAre(2, 1));
    const std::vector<Match*> matches = Matches().GetMatches();
    const std::set<NetId> shared = IdsOf(*matches[0]);
    const std::set<NetId> apart = IdsOf(*matches[1]);
    EXPECT_GE(matches[1]->HumanCount(), 6);
    for (const Match* match : matches)
        for (const NetworkIdentity* identity : match->GetAllIdentities())
            EXPECT_EQ(identity->GetObject().GetPartition(), match->partition);
    EXPECT_NE(matches[0]->partition, matches[1]->partition);

    // The sets must be equal: a missing id is something the client was not shown, an extra one
    // leaks from the other match. No frame is stepped since the sets were taken, so nothing can
    // spawn in between.
    for (const auto& [client, expected] : {std::pair{&ann, &shared}, {&bob, &shared}, {&cat, &apart}}) {
        client->MakeCurrent();
        EXPECT_EQ(SpawnedIds(), *expected);
    }

    // Partners start apart and can hurt each other, and raiders, who are the server's, can be hurt.
    ann.MakeCurrent();
    // A hit is held to what the shooter's gun can do, so Ann needs one before she claims damage.
    Player::Local()->SetLoadout(
        {.gunDataRightHip = {1, "M1911", Magazine::Create(ItemTuning::Stats<GunStats>("M1911")->ammoType, 7, 7)}});
    // Nobody can hurt a player who is still coming in, until a moment after the countdown has started.
    ASSERT_TRUE(raids.StepUntil(
        raids.server, [] { return std::ranges::none_of(World::FindAll<Player>(), &Player::isInvincible); }, 30));
    ann.MakeCurrent();
    const std::vector<Player*> players = World::FindAll<Player>();
    // Ann's world holds two players, herself and Bob, in no fixed order. If the first is her, the
    // other is at 1, otherwise at 0.
    Player& other = *players.at(players[0]->IsLocalPlayer() ? 1 : 0);
    Raider& raider = *World::Find<Raider>();
    // Ann has only a copy of the raider. The id is the same in both apps and finds the server's
    // own at the end.
    const NetId raiderId = raider.Identity()->Id();
    EXPECT_GT(glm::distance(other.Position(), Player::Local()->Position()), 2);
    // The type is spelled out because a Player pointer and a Raider pointer give no common type to
    // deduce.
    for (Human* victim : std::initializer_list<Human*>{&other, &raider})
        victim->CmdTakeDamage(20, victim->Position(), DamageType::Bullet, Player::Local()->Identity());
    const auto isHurt = [](const Human& human) { return human.stats.health < human.stats.maxHealth; };
    EXPECT_TRUE(raids.StepUntil(
        bob, [&] { return isHurt(*Player::Local()); }, 1));
    raids.server.MakeCurrent();
    EXPECT_TRUE(isHurt(*NetworkIdentity::Find(raiderId)->GetObject().Get<Human>()));
}

// A client loads the map only once the server has started the match, and the raiders are about by then. Until the
// player's countdown starts, and for a moment after, nobody can see or hurt that player on the server.
TEST(OnlineRaid, NobodySeesOrHurtsAPlayerWhoIsStillComingIn) {
    OnlineRaids raids;
    raids.simulated->delaySeconds = 0.05f;
    GameApp& client = raids.AddClient();
    raids.Join({&client});
    client.MakeCurrent();
    // The server's copy, as it is there that raiders look for targets and damage is decided.
    const Player& served = OnlineRaids::CopyOf(*Player::Local(), raids.server);
    const auto sheltered = [&] { return served.isInvincible && served.stealthActive; };
    EXPECT_TRUE(sheltered()) << "In the map, before the countdown";

    ASSERT_TRUE(raids.StepUntil(
        client, [] { return PlayerUIManager::Instance()->matchCountdown->IsActiveSelf(); }, 30));
    // Checked two and four seconds after the countdown appears, so the shelter has to end
    // somewhere between the two.
    raids.StepSeconds(2);
    EXPECT_TRUE(sheltered()) << "Just after the countdown started";
    raids.StepSeconds(2);
    EXPECT_FALSE(served.isInvincible || served.stealthActive);
}

TEST(OnlineRaid, ACompanionLeavesWithItsPlayerAndThePartnerPlaysOn) {
    OnlineRaids raids;
    GameApp& leaver = raids.AddClient();
    GiveCompanion();
    GameApp& stayer = raids.AddClient();
    raids.Join({&leaver, &stayer});
    stayer.MakeCurrent();
    ASSERT_TRUE(World::Find<Colonist>());

    leaver.MakeCurrent();
    NetworkMatchManager::Current()->Disconnect();
    raids.StepSeconds(1);
    stayer.MakeCurrent();
    // The stayer alone: both the leaver and its companion are gone from the stayer's world.
    EXPECT_EQ(World::FindAll<Human>().size(), 1u);
    EXPECT_TRUE(World::Find<Loot>());
    leaver.MakeCurrent();
    // Leaving early does not cost the companion, who is still in the leaver's colony.
    EXPECT_TRUE(ColonyManager::GetCompanion());
}

TEST(OnlineRaid, AMatchThatClosesAtAnyMomentLeavesNothingBehind) {
    OnlineRaids raids{12};
    GameApp& client = raids.AddClient();
    GiveCompanion();
    raids.server.MakeCurrent();
    // Counted on the server with the client app added but no match begun, so it is the level that
    // each round must come back to.
    const std::size_t idleObjects = World::ObjectCount();

    // Each round breaks off at another stage of spawning, from the very first objects to a second
    // or so of play, and a leak in one also spoils the count of the next.
    for (const int framesOfSpawning : {0, 1, 2, 5, 60}) {
        SCOPED_TRACE(framesOfSpawning);
        client.MakeCurrent();
        // Loaded directly, since Join would wait until the raid is entered and miss the early
        // moments.
        SceneLoader::Load(Scenes::westLoadingScene);
        ASSERT_TRUE(raids.StepUntil(raids.server, [] { return NetworkIdentity::SpawnedCount() > 1; }));
        raids.StepFrames(framesOfSpawning);

        // One that has just died leaves its backpack a second later, when the match is over.
        raids.server.MakeCurrent();
        if (Raider* raider = World::Find<Raider>()) {
            // With no chance of being downed, the blow kills outright. In the shortest rounds
            // there may be no raider yet, hence the check above.
            raider->downChance = 0;
            raider->CmdTakeDamage(1000, raider->Position(), DamageType::Bullet, {});
        }
        client.MakeCurrent();
        NetworkMatchManager::Current()->Disconnect();
        // Outlasts the second after which the backpack would appear, so that one left in a closed
        // match would be counted.
        raids.StepSeconds(3);

        EXPECT_THAT(PlayerCounts(raids.server), IsEmpty());
        EXPECT_EQ(World::ObjectCount(), idleObjects);
        EXPECT_EQ(NetworkMatchManager::Current()->matchInterestManager->MappedCount(), 0u);
    }
}

TEST(OnlineRaid, ALostConnectionLeadsHomeWithTheGearAsItWasSaved) {
    OnlineRaids raids;
    GameApp& client = raids.AddClient();
    InventoryManager& inventory = *InventoryManager::Instance();
    inventory.SetLoadout(inventory.BuildRaiderLoadout());
    // Taken before the raid as text, so that firing later cannot change what is compared.
    const std::string saved = ToJson(inventory.GetLoadout());
    raids.Join({&client});

    client.MakeCurrent();
    Player& player = *Player::Local();
    player.UpdateEquipActiveItem();
    ASSERT_TRUE(raids.StepUntil(client, [&] { return player.equippedGun && !player.equipping; }));
    // The shot and the 50 XP give the raid something to undo: neither may show once the player is
    // home.
    player.UpdateFire();
    MatchResults::AddXP(50, XPType::Damage);
    // The link fails without a Disconnect, so client and server must each find out and clean up on
    // their own.
    raids.simulated->Cut(1);

    ASSERT_TRUE(raids.StepUntil(client, Scenes::IsAtColony, 30));
    ASSERT_TRUE(DialogQueue::Modal().Front());
    EXPECT_EQ(DialogQueue::Modal().Front()->title, "Connection lost");
    EXPECT_EQ(ToJson(inventory.GetLoadout()), saved);
    EXPECT_EQ(MatchResults::GetTotalXP(), 0);
    EXPECT_TRUE(raids.StepUntil(client, Player::Local));
    EXPECT_TRUE(raids.StepUntil(raids.server, [] { return Matches().GetMatches().empty(); }));
}

TEST(OnlineRaid, ACompanionsDeathReachesOnlyItsOwnersColony) {
    OnlineRaids raids;
    GameApp& owner = raids.AddClient();
    GiveCompanion();
    GameApp& partner = raids.AddClient();
    // Both companions have the same name and skin, so only the right owner can tell them apart
    // when one dies.
    GiveCompanion();
    raids.Join({&owner, &partner});

    owner.MakeCurrent();
    // The blow is dealt to the server's copy, and the news has to travel from there to the owner's
    // colony.
    AIHuman& companion = raids.CopyOf(*Player::Local()->companion, raids.server);
    companion.CmdTakeDamage(1000, companion.Position(), DamageType::Bullet, {});
    EXPECT_TRUE(raids.StepUntil(
        owner, [] { return !ColonyManager::GetCompanion(); }, 60));
    partner.MakeCurrent();
    EXPECT_TRUE(ColonyManager::GetCompanion());
}

TEST(OnlineRaid, APlayersMessageIsCheckedAndCountsOnce) {
    OnlineRaids raids;
    GameApp& client = raids.AddClient();
    // These values are set before joining, as they go out with the player's message: paths in
    // place of skins, a name of 1000 letters, a prefab that is no gun and a null magazine.
    ColonyData::Live().leaderSkin = "../Raider";
    GiveCompanion();
    ColonistData& record = *ColonyManager::GetCompanion();
    record.skin = "Prefabs/HUD";
    record.name = std::string(1000, 'x');
    record.loadout.gunDataRightHip.prefabName = "Player";
    record.loadout.magazines = {nullptr};
    raids.Join({&client});

    client.MakeCurrent();
    // A second message from one who already has a character. The count of two humans, player and
    // companion, must not grow.
    NetworkClient::Send(InitPlayerMessage{"Nun_Female"});
    raids.StepSeconds(1);

    ASSERT_THAT(PlayerCounts(raids.server), ElementsAre(1));
    ASSERT_EQ(World::FindAll<Human>().size(), 2u);
    for (const Human* human : World::FindAll<Human>()) {
        EXPECT_TRUE(CharacterStaticData::IsSkin(*human->skin));
        EXPECT_NE(human->gunDataRightHip->prefabName, "Player");
    }
    EXPECT_LT(World::Find<Colonist>()->displayName->size(), 100u);
}

TEST(OnlineRaid, PlaysToItsEndOverASlowAndLossyLink) {
    OnlineRaids raids{12};
    raids.simulated->delaySeconds = 0.25f;
    raids.simulated->lossChance = 0.25f;
    GameApp& client = raids.AddClient();
    GiveCompanion();
    raids.Join({&client});
    client.MakeCurrent();
    ASSERT_EQ(NetworkManager::Current()->Role(), NetworkRole::ClientOnly);
    // Shortened on the client alone, so it is the player's own countdown that ends the raid, well
    // within the 60 seconds allowed below.
    NetworkMatchManager::Current()->matchTimeSeconds = 30;

    EXPECT_TRUE(raids.StepUntil(
        client, [] { return IsInScene(Scenes::deathScene); }, 60));
    EXPECT_TRUE(raids.StepUntil(
        raids.server, [] { return NetworkIdentity::SpawnedCount() == 0; }, 30));
}

TEST(RaidServer, TakesItsMapsPortAndSaysWhenThatIsTaken) {
    OnlineRaids raids;
    raids.AddApp<GameApp>(Managers::None);
    // The raid's own server already holds the port of the default map, so this start must report
    // failure.
    EXPECT_FALSE(StartRaidServer({}));

    // Another new app, so that the failed start has no part in this one. The east map has a port
    // of its own and can run beside the first.
    raids.AddApp<GameApp>(Managers::None);
    EXPECT_TRUE(StartRaidServer({.map = *FindRaidMap("east")}));
    EXPECT_EQ(NetworkServer::Port(), 7779);
}

} // namespace
} // namespace ironhold
