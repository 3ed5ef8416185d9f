/*
 * Plays fights and looting through a server app and its client apps, and checks on one side what
 * was done on another. Each app has its own world, and MakeCurrent picks the one that World::Find,
 * Matches and Player::Local answer for, so the order of those calls matters throughout. The
 * helpers build on this: PlayerOf leaves the client current, AddDummy the server. References taken
 * in one app stay readable while another is current, so a test can hold a server's raider and a
 * client's player side by side.
 */
#include "ai/Raider.h"
#include "characters/explosives/Explosive.h"
#include "characters/weapons/Gun.h"
#include "colony/Colonist.h"
#include "colony/ColonyData.h"
#include "items/inventory/InventoryItem.h"
#include "items/inventory/InventoryManager.h"
#include "raid/loot/Loot.h"
#include "raid/loot/LootNetwork.h"
#include "raid/match/MatchInterestManager.h"
#include "support/Raids.h"

namespace ironhold {
namespace {

/// A new player cannot be hurt, and cannot act, until the tour is over.
constexpr float tourSeconds = 20;

// Health lost so far, 0 for one who is unhurt. It reads the copy it is given, so the answer is
// that app's view, whichever app is current.
int Wounds(const Human& human) {
    return human.stats.maxHealth - human.stats.health;
}

/// Makes that app current too.
Player& PlayerOf(GameApp& client) {
    // Has to come first, as Player::Local answers for the current app. The client must already
    // have joined, since the result is dereferenced unchecked.
    client.MakeCurrent();
    return *Player::Local();
}

/// A raider who stands where it is put and does nothing. The server is current afterwards.
Raider& AddDummy(OnlineRaids& raids, Vec3 position) {
    raids.server.MakeCurrent();
    // The count before spawning is the index of the newcomer afterwards: with three raiders there
    // already, it is at index 3. This relies on FindAll listing in order of creation.
    const std::size_t before = World::FindAll<Raider>().size();
    // It goes into the first match, so a test with several matches must join the one it wants
    // raided first.
    Spawner().CreateRaider(*Matches().GetMatches().front(), {.position = position}, 0, nullptr);
    raids.StepFrames(5);
    raids.server.MakeCurrent();
    const std::vector<Raider*> raiders = World::FindAll<Raider>();
    // Takes the planner from the raiders that were there before as well, in whatever match they
    // are.
    for (Raider* raider : raiders)
        raider->RemovePlanner();
    // Throws if the spawn added nobody, instead of handing back a raider from before.
    return *raiders.at(before);
}

// The two join separately and so get a match each. The server then moves one grenade among three
// bodies at nearly the same place, of which only the stranger belongs elsewhere.
TEST(OnlineFight, AGrenadeHurtsItsOwnMatchAndNobodyInAnotherOnTheSameSpot) {
    OnlineRaids raids;
    GameApp& thrower = raids.AddClient();
    GameApp& stranger = raids.AddClient();
    raids.Join({&thrower});
    raids.Join({&stranger});
    raids.StepSeconds(tourSeconds);
    const Vec3 spot = PlayerOf(thrower).Position();
    PlayerOf(stranger).GetObject().SetPosition(spot);
    const Raider& raider = AddDummy(raids, spot + Axis::right);

    PlayerOf(thrower).CmdAddExplosive({1, "Grenade"});
    PlayerOf(thrower).CmdThrowExplosive({});
    ASSERT_TRUE(raids.StepUntil(raids.server, World::Find<Grenade>));
    const Ref<Grenade> grenade = World::Find<Grenade>();
    const Match& match = *Matches().GetMatches().front();
    // Kept apart from the grenade, because the match's items are searched for it again once the
    // grenade is gone.
    const Ref<NetworkIdentity> grenadeId = grenade->GetObject().Get<NetworkIdentity>();
    ASSERT_TRUE(match.Items().contains(grenadeId));
    // Run at each step, it puts the grenade back above the spot, so that neither the throw nor a
    // bounce carries it out of reach.
    const auto holdUntilItGoesOff = [&] {
        grenade->GetObject().SetPosition(spot + Axis::up);
        return Wounds(raider) > 0;
    };
    ASSERT_TRUE(raids.StepUntil(raids.server, holdUntilItGoesOff, 4));
    raids.StepSeconds(0.5f);

    EXPECT_GT(Wounds(PlayerOf(thrower)), 0);
    EXPECT_EQ(Wounds(PlayerOf(stranger)), 0);
    EXPECT_FALSE(World::Find<Grenade>());
    EXPECT_LT(glm::distance(PlayerOf(stranger).Position(), spot), 0.1f) << "Nobody was in the way";
    raids.StepSeconds(6);
    EXPECT_FALSE(match.Items().contains(grenadeId)) << "What went off has left the match";
}

// The record is followed from the loser's loadout to the gun on the ground and into the finder's
// holster. Its 11 rounds, stock tier 2 and sight tier 1 all differ, so swapped fields would show.
TEST(OnlineFight, ADroppedGunReachesThePartnerWithItsRecord) {
    OnlineRaids raids;
    GameApp& loser = raids.AddClient();
    GameApp& finder = raids.AddClient();
    raids.Join({&loser, &finder});
    const GunData rifle{7, "AK47", Magazine::Create(ItemTuning::Stats<GunStats>("AK47")->ammoType, 30, 11), 2, 1};
    Player& player = PlayerOf(loser);
    // Set on the server's copy, and above 1 so that the drop does not hang on a roll.
    raids.CopyOf(player, raids.server).gunDropChance = 2;
    PlayerOf(loser).SetLoadout({.gunDataRightShoulder = rifle});
    player.CmdSetEquippedHolster(Holsters::RightShoulder);
    player.CmdDowned(true);
    raids.StepSeconds(1);

    // PlayerOf runs before the argument is evaluated, so the gun is looked up in the finder's
    // world.
    ASSERT_TRUE(PlayerOf(finder).PickupItem(World::Find<Gun>()));
    const GunData seen = World::Find<Gun>()->GetGunData();
    raids.StepSeconds(1);
    for (const GunData& record : {seen, PlayerOf(finder).GetGunData(Holsters::RightShoulder)}) {
        EXPECT_EQ(record.magazine->ammoCount, 11);
        EXPECT_EQ(record.stockTier, 2);
        EXPECT_EQ(record.sightTier, 1);
    }
}

TEST(OnlineFight, ACompanionFightsWhomItsPlayerAimsAt) {
    OnlineRaids raids;
    GameApp& client = raids.AddClient();
    ColonyData::Live().companionColonist = std::make_shared<ColonistData>("Punk_Female", "Rue");
    InventoryManager& inventory = *InventoryManager::Instance();
    inventory.SetLoadout(inventory.BuildRaiderLoadout());
    ColonyData::Live().companionColonist->loadout = inventory.BuildRaiderLoadout();
    raids.Join({&client});
    raids.StepSeconds(tourSeconds);
    Player& player = PlayerOf(client);
    ASSERT_TRUE(player.companion);
    EXPECT_EQ(player.companion->leader, &player);
    Raider& raider = AddDummy(raids, player.Position() + player.GetObject().Forward() * 5.0f);
    // Three seconds with a raider five units ahead and no wound show that the companion does not
    // open fire by itself.
    raids.StepSeconds(3);
    ASSERT_EQ(Wounds(raider), 0);

    PlayerOf(client).UpdateEquipActiveItem();
    ASSERT_TRUE(raids.StepUntil(client, [&] { return static_cast<bool>(player.target); }));
    // The player only aims and never fires here, so a wound must be the companion's work.
    EXPECT_TRUE(raids.StepUntil(raids.server, [&] { return Wounds(raider) > 0; }));
}

TEST(OnlineFight, NothingIsLootedTwiceWhileTheAnswerIsOnItsWay) {
    OnlineRaids raids;
    GameApp& client = raids.AddClient();
    raids.Join({&client});
    // Set after joining, so that only the looting is slowed. The client runs many frames before an
    // answer can arrive, and a repeated payout would raise its resources above what the crate
    // held.
    raids.simulated->delaySeconds = 2;
    Player& player = PlayerOf(client);
    Loot& crate = *World::Find<Loot>();
    const int held = crate.lootNetwork->weaponResources;
    player.StartLooting(crate, {});

    ASSERT_TRUE(raids.StepUntil(client, [&] { return *crate.lootNetwork->isLooted; }));
    EXPECT_EQ(player.weaponResources, held);
}

TEST(OnlineFight, AMatchThatIsLeftOutOfTheBooksIsHiddenUntilItIsEnteredAgain) {
    OnlineRaids raids;
    GameApp& client = raids.AddClient();
    raids.Join({&client});
    // Steps a few frames so that a change in visibility reaches the client, and makes the server
    // current again for the calls that follow.
    const auto seesCrates = [&] {
        raids.StepFrames(3);
        client.MakeCurrent();
        const bool seen = World::Find<Loot>() != nullptr;
        raids.server.MakeCurrent();
        return seen;
    };
    raids.server.MakeCurrent();
    MatchInterestManager& interest = *NetworkMatchManager::Current()->matchInterestManager;

    interest.UpdateMatches({});
    // An identity in no known match is refused and logged as an error, which has to be taken from
    // the log here as an expected one.
    EXPECT_FALSE(interest.CheckObserver(*World::Find<NetworkIdentity>(), *NetworkServer::Connections().at(0)));
    EXPECT_THAT(raids.server.TakeErrors(), testing::ElementsAre("Identities not found"));
    EXPECT_FALSE(seesCrates());
    interest.UpdateMatches(Matches().GetMatches());
    EXPECT_TRUE(seesCrates());
    MatchSpawner::DestroyMatchSpawns(*Matches().GetMatches().at(0));
    EXPECT_FALSE(seesCrates());
    EXPECT_EQ(interest.MappedCount(), 0u);
}

} // namespace
} // namespace ironhold
