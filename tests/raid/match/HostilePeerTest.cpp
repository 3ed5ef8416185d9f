/*
 * Sends one side of an online raid messages that normal play does not produce, and checks that the
 * other side ignores them, drops the connection or goes home. HostilePeer joins two clients to a
 * match and calls commands directly on the villain's player; the HostileServer tests do the
 * reverse and watch the client. Server and clients live in one process, so MakeCurrent decides
 * which of them the static calls speak for, and a change of side needs it first. Frames are
 * stepped before the checks to let the messages arrive.
 */
#include "ai/Raider.h"
#include "core/startup/StartScene.h"
#include "items/inventory/InventoryManager.h"
#include "raid/loot/LootNetwork.h"
#include "services/Dialogs.h"
#include "support/Raids.h"

namespace ironhold {
namespace {

/// What a server sends to show an object that has one networked component, without any state for that.
Bytes SpawnPacket(NetId id, std::string_view key, bool owned = false) {
    WireWriter body;
    WriteId(body, id);
    body.Write(owned, key == Player::templateKey, std::string{key}, Vec3{}, Quat{}, false);
    Outbox outbox;
    outbox.Add(MessageKind::Spawn, body.View());
    Bytes packet;
    outbox.MoveTo(packet);
    return packet;
}

class HostilePeer : public testing::Test {
protected:
    HostilePeer() {
        raids.Join({&villain, &partner});
        villain.MakeCurrent();
        player = Player::Local();
    }

    /// The server is current afterwards.
    bool IsStillConnected() {
        raids.StepFrames(5);
        partner.MakeCurrent();
        EXPECT_TRUE(IsInRaid());
        raids.server.MakeCurrent();
        // Two means that both the villain and the partner are still there. A test that joins a
        // third client cannot use this.
        return NetworkServer::Connections().size() == 2;
    }

    OnlineRaids raids;
    GameApp& villain = raids.AddClient();
    GameApp& partner = raids.AddClient();
    Ref<Player> player;
};

TEST_F(HostilePeer, CannotReachIntoAnotherMatch) {
    GameApp& stranger = raids.AddClient();
    raids.Join({&stranger});
    stranger.MakeCurrent();
    const Player& victim = *Player::Local();
    const LootNetwork& crate = *World::Find<LootNetwork>();

    // Stand-ins under the right identifiers make the client send what it would for the real ones.
    villain.MakeCurrent();
    NetworkClient::Receive(SpawnPacket(victim.Identity()->Id(), Player::templateKey));
    NetworkClient::Receive(SpawnPacket(crate.Identity()->Id(), crate.GetObject().TemplateKey()));
    World::FindAll<Player>().back()->CmdTakeDamage(50, {}, DamageType::Bullet, {});
    World::FindAll<LootNetwork>().back()->CmdClearWeaponResources();
    ASSERT_EQ(World::FindAll<Player>().back()->Identity()->Id(), victim.Identity()->Id());
    raids.StepFrames(10);
    EXPECT_EQ(victim.stats.health, victim.stats.maxHealth);
    EXPECT_GT(*crate.weaponResources, 0);
    villain.TakeErrors();
}

TEST_F(HostilePeer, HasImpossibleValuesRefused) {
    const std::vector<Player*> players = World::FindAll<Player>();
    Player& other = *players.at(players[0]->IsLocalPlayer() ? 1 : 0);
    // INT32_MAX is to be ignored, not capped: even a capped hit would show in the partner's health
    // below.
    for (const int damage : {-1, INT32_MIN, INT32_MAX})
        other.CmdTakeDamage(damage, {}, DamageType::Bullet, {});
    player->CmdDropArmor({1, "Grenade"});
    // Each entry is wrong in a way of its own: a gun without a magazine, a key that names no gun,
    // too many explosives, a negative amount and a gun's key for a consumable. The loadout is
    // mended or trimmed, and the connection stays.
    player->CmdSetLoadout({.gunDataRightShoulder = {1, "AK47", nullptr},
                           .gunDataRightHip = {2, "Player"},
                           .explosives = std::vector<ExplosiveData>(500, {3, "Grenade"}),
                           .consumables = {{4, "MedKit", ConsumableType::MedKit, -100}, {5, "AK47"}}});
    ASSERT_TRUE(IsStillConnected());
    EXPECT_THAT(Matches().GetMatches().at(0)->Items(), testing::IsEmpty());
    EXPECT_TRUE(player->gunDataRightShoulder->magazine);
    EXPECT_FALSE(player->gunDataRightHip->IsValid());
    EXPECT_EQ(std::ssize(player->explosives), Human::maxExplosivesCount);
    EXPECT_FALSE(player->HasConsumable());
    partner.MakeCurrent();
    EXPECT_EQ(Player::Local()->stats.health, Player::Local()->stats.maxHealth);

    villain.MakeCurrent();
    // A value outside the enum, unlike the wrong amounts above, costs the villain the connection.
    other.CmdTakeDamage(1, {}, static_cast<DamageType>(9), {});
    EXPECT_FALSE(IsStillConnected());
}

TEST_F(HostilePeer, CannotLitterAMatchWithoutEnd) {
    // With frames between the drops the villain stays connected, and the item count stops at the
    // limit. The burst further down, sent without frames in between, ends the connection.
    for (std::size_t i = 0; i < Match::maxItemCount + 10; ++i) {
        villain.MakeCurrent();
        player->GetObject().SetPosition(player->Position() + Axis::right * 0.2f);
        player->CmdDropConsumable({1, "Bandage"});
        raids.StepFrames(4);
    }
    ASSERT_TRUE(IsStillConnected());
    EXPECT_EQ(Matches().GetMatches().at(0)->Items().size(), Match::maxItemCount);

    villain.MakeCurrent();
    for (int i = 0; i < 100; ++i)
        player->CmdDropConsumable({1, "Bandage"});
    EXPECT_FALSE(IsStillConnected());
}

TEST_F(HostilePeer, IsDroppedForAFlood) {
    // What matters is the number sent before the next frame, not the value.
    for (int i = 0; i < 30'000; ++i)
        player->CmdSetInvincibility(false);
    EXPECT_FALSE(IsStillConnected());
    EXPECT_EQ(Log::Count("asked for too much"), 1);
}

// A failed ASSERT leaves just this function, so the caller goes on with its next case.
void ExpectToBeSentHome(OnlineRaids& raids, GameApp& client, float seconds) {
    ASSERT_TRUE(raids.StepUntil(client, Scenes::IsAtColony, seconds));
    ASSERT_TRUE(DialogQueue::Modal().Front());
    EXPECT_EQ(DialogQueue::Modal().Front()->title, "Connection lost");
}

TEST(HostileServer, IsLeftWhenItAsksForWhatNoRaidHas) {
    const auto receive = [](GameApp& client, const Bytes& packet) {
        client.MakeCurrent();
        NetworkClient::Receive(packet);
    };
    constexpr NetId unused{5000};
    // Each entry gets the client and the server's connection to it, and starts with the server
    // current. Some go through the server's own calls, and others hand the client a packet
    // directly.
    const std::vector<std::function<void(GameApp&, Connection&)>> misdeeds{
        [](GameApp&, Connection& connection) {
            connection.Send(SceneMessage{Scenes::eastScene, SceneMode::Additive});
        },
        [](GameApp&, Connection& connection) { NetworkServer::Destroy(connection.GetPlayer()->GetObject()); },
        [&](GameApp& client, Connection&) { receive(client, SpawnPacket(unused, managersKey)); },
        [&](GameApp& client, Connection&) { receive(client, SpawnPacket(unused, Raider::templateKey, true)); },
        [&](GameApp& client, Connection&) { receive(client, SpawnPacket(unused, Player::templateKey, true)); },
        [&](GameApp& client, Connection&) {
            // These come on top of what the raid has already spawned, so the limit is passed
            // before the loop ends.
            for (std::uint32_t i = 0; i < NetworkClient::maxObjects; ++i)
                receive(client, SpawnPacket(NetId{5000 + i}, ItemKeys::Networked("CrateSmall")));
        },
        [](GameApp&, Connection& connection) {
            SyncedList<ExplosiveData>& explosives = connection.GetPlayer()->GetObject().Get<Human>()->explosives;
            // Ends at one more than maxSize: with a limit of 4, at 5.
            while (explosives.size() <= explosives.maxSize)
                explosives.Add({1, "Grenade"});
        },
    };
    for (int number = 0; const auto& misdeed : misdeeds) {
        SCOPED_TRACE(number++);
        OnlineRaids raids;
        GameApp& client = raids.AddClient();
        raids.Join({&client});
        raids.server.MakeCurrent();
        misdeed(client, *NetworkServer::Connections().at(0));
        ExpectToBeSentHome(raids, client, 1);
    }
}

TEST(HostileServer, IsLeftWhenItNeverStartsTheMatch) {
    OnlineRaids raids;
    // Far beyond the wait under test, so that the limit on joining cannot be what sends the client
    // home.
    NetworkManager::Current()->joinSeconds = 1000;
    // An empty handler swallows the message, so the server never acts on it.
    NetworkServer::Handle<InitPlayerMessage>({});
    GameApp& client = raids.AddClient();
    SceneLoader::Load(Scenes::westLoadingScene);
    ExpectToBeSentHome(raids, client, NetworkMatchManager::longestMatchWait + 1);
}

TEST(HostileServer, CannotPutNonsenseIntoTheSave) {
    OnlineRaids raids;
    GameApp& client = raids.AddClient();
    raids.Join({&client});
    client.MakeCurrent();
    Player& player = *Player::Local();
    // Changes made to the server's copy reach the client as synced state in the frames stepped
    // below.
    Player& served = raids.CopyOf(player, raids.server);
    served.gunDataRightHip = GunData{1, "HUD"};
    served.consumables.Add({2, "Nothing"});
    raids.StepFrames(10);

    client.MakeCurrent();
    client.TakeErrors();
    player.Save();
    EXPECT_THAT(InventoryManager::Instance()->GetLoadout().Guns(), testing::IsEmpty());
    EXPECT_THAT(InventoryManager::Instance()->GetLoadout().consumables, testing::IsEmpty());
}

} // namespace
} // namespace ironhold
