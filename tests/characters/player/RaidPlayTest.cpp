// All that a player can do, by keys alone, in a real raid: as the host, and as one of two clients of a distant server.

#include "characters/explosives/ProximityExplosive.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hud/InteractUI.h"
#include "hud/bar/WeaponUISlot.h"
#include "hud/widgets/AmmoInfo.h"
#include "raid/loot/Loot.h"
#include "raid/results/MatchResults.h"
#include "support/PlayerYard.h"
#include "support/Raids.h"

namespace ironhold {
namespace {

enum class Setting { Host, Server };

// The lookup result is dereferenced at once, so `name` has to be a kind that the inventory knows
// under this `Data` type.
template <class Data>
const auto& KindOf(const char* name) {
    return *InventoryManager::Instance()->GetKind<Data>(name);
}

/// Every step leaves the player's own app current.
class RaidPlay : public testing::TestWithParam<Setting> {
protected:
    // High enough for a dummy to outlast seven guns, so each shot still shows up as a drop in
    // health.
    static constexpr int dummyHealth = 100000;
    /// Enough for any animation and a round trip.
    static constexpr float settleSeconds = 1.5f;

    void SetUp() override {
        if (GetParam() == Setting::Host) {
            network = std::make_shared<TestNetwork>();
            // On a host both pointers name one app, so `On(server, ...)` acts on the very objects
            // the player sees, and `Everywhere` checks a single copy.
            own = server = &network->AddApp<GameApp>();
            EnterLocalRaid(*own);
            peers = {own};
        } else {
            const auto raids = std::make_shared<OnlineRaids>();
            network = raids;
            // With this delay the client's view lags behind the server's. What one of them does
            // can be checked on the other only after a wait.
            raids->simulated->delaySeconds = 0.1f;
            server = &raids->server;
            own = &raids->AddClient();
            Config::Get().ads = Config{}.ads;
            GameApp* partner = &raids->AddClient();
            raids->Join({own, partner});
            peers = {own, server, partner};
        }
        // `Player::Local`, the HUD and the inventory are looked up without naming an app, so the
        // player's own has to be current first.
        own->MakeCurrent();
        player = Player::Local();
        // The waits follow the opening of a raid: the countdown shows, input is granted, and the
        // player can be hurt again. A fatal failure here keeps the test body from running on a
        // raid that never began.
        ASSERT_TRUE(Until([] { return PlayerYard::Hud().matchCountdown->IsActiveSelf(); }, 60));
        ASSERT_TRUE(Until(PlayerYard::HasInput, 60));
        ASSERT_TRUE(Until([this] { return !player->isInvincible; }));
    }

    // Stepping the network runs the other apps too, so the player's own is made current again
    // before the test reads anything.
    void Wait(float seconds = settleSeconds) {
        network->StepSeconds(seconds);
        own->MakeCurrent();
    }

    bool Until(const std::function<bool()>& condition, float seconds = 10) {
        return network->StepUntil(*own, condition, seconds);
    }

    void Press(const char* key, float secondsAfter = settleSeconds) {
        PlayerYard::Type(key);
        Wait(secondsAfter);
    }

    // `UpdatePlayerLoadout` takes no argument, so the inventory must hold the new loadout before
    // it is called. An empty loadout leaves the player with nothing to carry.
    void Carry(const Loadout& loadout) {
        InventoryManager::Instance()->SetLoadout(loadout);
        player->UpdatePlayerLoadout();
        Wait();
    }

    /// Runs `act` on `peer`'s copy of `original`.
    template <class T>
    void On(GameApp* peer, const Ref<T>& original, const std::type_identity_t<std::function<void(T&)>>& act) {
        // Objects in different apps are matched by network id alone. The id is read before the
        // switch, while the app that owns `original` is still current.
        const NetId id = IdOf(*original);
        peer->MakeCurrent();
        T* copy = Find<T>(id);
        // A missing copy skips `act` and fails the expectation below. An ASSERT inside `act`
        // returns only from the lambda, so the player's app still becomes current again.
        if (copy)
            act(*copy);
        own->MakeCurrent();
        EXPECT_TRUE(copy);
    }

    template <class T>
    void Everywhere(const Ref<T>& original, const std::type_identity_t<std::function<void(T&)>>& check) {
        for (GameApp* peer : peers)
            On(peer, original, check);
    }

    /// The server makes it, `metres` ahead of the player. Returns the player's own copy.
    template <class T>
    Ref<T> Put(const std::string& key, float metres, const std::type_identity_t<std::function<void(T&)>>& prepare) {
        // Measured from the player's own copy before any switch of app. A negative distance puts
        // the object behind: -6 means six metres at the player's back.
        const Vec3 position = player->Position() + player->GetObject().Forward() * metres;
        NetId id{};
        On(server, player, [&](Player& copy) {
            // Taking over the partition of the server's player puts the object in the same match.
            Object& object =
                *Assets::CreateNow(key, {.position = position, .partition = copy.GetObject().GetPartition()});
            copy.NetworkSpawn(object);
            // Runs on the server's object after it has been spawned, so whatever `prepare` sets
            // has to reach the clients during the wait below.
            prepare(*object.Get<T>());
            id = IdOf(*object.Get<T>());
        });
        Wait();
        // Empty if the object has not reached the player's app by now, so callers that depend on
        // it assert the result.
        return Find<T>(id);
    }

    /// An enemy who only stands there.
    Ref<Human> PutDummy(float metres, int health = dummyHealth) {
        const Template build = [health](Object& object) {
            auto& human = object.Add<Human>();
            BuildHuman(human, "Player");
            human.humanData.baseHealth = health;
            // A chance above 1 leaves nothing to luck: a blow that takes the last health downs the
            // dummy instead of killing it.
            human.downChance = 2;
        };
        // Each app builds its copy from its own catalogue, so the template has to be known to all
        // peers before the server spawns one.
        for (GameApp* peer : peers) {
            peer->MakeCurrent();
            Catalogue::Get().AddTemplate(ItemKeys::Networked("Dummy"), build);
        }
        own->MakeCurrent();
        return Put<Human>(ItemKeys::Networked("Dummy"), metres, [](Human& human) {
            human.skin = "Raider_Male";
            human.Identity()->GiveAuthorityToServer();
        });
    }

    // One full magazine sits in the gun, so it can fire at once, and a second one is carried for
    // the reload.
    static Loadout WithGun(const char* name) {
        const GunKind& kind = KindOf<GunData>(name);
        Loadout loadout{.gunDataRightShoulder = kind.CreateCraftedItem(), .magazines = {kind.CreateMagazine()}};
        loadout.gunDataRightShoulder.magazine = kind.CreateMagazine();
        return loadout;
    }

    std::shared_ptr<TestNetwork> network;
    GameApp* own = nullptr;
    GameApp* server = nullptr;
    std::vector<GameApp*> peers;
    Ref<Player> player;

private:
    static NetId IdOf(const Component& component) { return component.GetObject().Get<NetworkIdentity>()->Id(); }

    // Searches the world of whichever app is current, so the caller switches first. Objects
    // without a network identity are passed over, and null means no match.
    template <class T>
    static T* Find(NetId id) {
        for (T* each : World::FindAll<T>())
            if (const auto* identity = each->GetObject().template Get<NetworkIdentity>();
                identity && identity->Id() == id)
                return each;
        return nullptr;
    }
};

TEST_P(RaidPlay, EveryGunIsPickedUpDrawnFiredAndReloaded) {
    const Ref<Human> dummy = PutDummy(4);
    const PlayerUIManager& hud = PlayerYard::Hud();
    Carry({});
    // From the third long gun and the second handgun on, each pickup is a swap.
    for (const char* name : {"AK47", "M4Carbine", "Shotgun", "NailGun", "Vector", "M1911", "Revolver"}) {
        SCOPED_TRACE(name);
        const Loadout found = WithGun(name);
        // A copy by value, so its capacity remains at hand whatever happens to the magazine handed
        // to the player on the next line.
        const Magazine full = *found.magazines.front();
        player->AddMagazinesToInventory(found.magazines);
        const Ref<Gun> lying =
            Put<Gun>(ItemKeys::Networked(name), 0.5f, [&](Gun& gun) { gun.SetGunData(found.gunDataRightShoulder); });
        ASSERT_TRUE(lying && hud.interactUI->pickupUI->IsActiveSelf());
        // The holster and the title are read while the gun still lies there, because the pickup
        // removes that object and empties `lying`.
        const Holsters holster = player->GetGunPickupHolster(*lying);
        const std::string title = lying->GetName();
        Press("space");
        EXPECT_FALSE(lying);
        // A gun that goes into the holster already in hand is drawn by the pickup itself.
        // Otherwise the key to press is the holster's own number.
        if (player->equippedHolster != holster)
            Press(std::to_string(static_cast<int>(holster)).c_str());
        ASSERT_TRUE(player->equippedGun);
        EXPECT_EQ(hud.primaryWeapon->nameText->text, title);
        EXPECT_TRUE(hud.fireButton->raycastTarget);

        const int health = dummy->stats.health;
        Press("leftCtrl");
        const int left = player->equippedGun->magazine->ammoCount;
        const int wounded = dummy->stats.health;
        // Only a drop is required, since the guns differ in how many cartridges one pull takes and
        // in how hard they hit.
        EXPECT_LT(left, full.capacity);
        EXPECT_LT(wounded, health);
        EXPECT_EQ(hud.primaryWeapon->ammoInfo->roundsText->text, fmt::format("{}/{}", left, full.capacity));
        Everywhere(dummy, [&](Human& copy) { EXPECT_EQ(copy.stats.health, wounded); });

        Press("r");
        // The spare magazine makes the count full again: a capacity of 30 would read "30/30".
        EXPECT_EQ(hud.primaryWeapon->ammoInfo->roundsText->text, fmt::format("{0}/{0}", full.capacity));
        Everywhere(player, [&](Player& copy) {
            ASSERT_TRUE(copy.equippedGun);
            EXPECT_EQ(copy.equippedGun->GetName(), title);
            EXPECT_EQ(copy.equippedGun->magazine->ammoCount, full.capacity);
        });
    }
    // The dummy is hurt by nobody else, so all the health it lost to the seven guns must come back
    // as damage XP, with no shot missed or counted twice.
    EXPECT_EQ(MatchResults::GetMatchXP().damageXP, dummyHealth - dummy->stats.health);
}

TEST_P(RaidPlay, ThrowsPlantsAndHeals) {
    Loadout loadout;
    for (const char* name : {"Grenade", "NailBomb", "PipeBomb"})
        loadout.explosives.push_back(KindOf<ExplosiveData>(name).CreateCraftedItem());
    for (const char* name : {"Bandage", "FirstAid", "MedKit"})
        loadout.consumables.push_back(KindOf<ConsumableData>(name).CreateCraftedItem());
    Carry(loadout);
    // Keeps the player's own blasts from spoiling the health checks further down.
    player->CmdSetInvincibility(true);
    const Ref<Human> dummy = PutDummy(7);

    // The first two explosives go in loadout order, the grenade and then the nail bomb. Seven
    // seconds cover both the flight and the blast.
    for (int thrown = 0; thrown < 2; ++thrown) {
        const int health = dummy->stats.health;
        Press("g", 7);
        EXPECT_LT(dummy->stats.health, health) << loadout.explosives[thrown].prefabName;
    }

    // The third explosive is planted instead of thrown. The short wait finds it soon after it is
    // laid, and the four seconds that follow let it arm while the dummy is still out of its reach.
    Press("g", 0.5f);
    const Ref<ProximityExplosive> mine = World::Find<ProximityExplosive>();
    ASSERT_TRUE(mine);
    Wait(4);
    Everywhere(mine, [](ProximityExplosive& copy) { EXPECT_TRUE(copy.IsArmed()); });
    const int health = dummy->stats.health;
    // The spot is worked out as the lambda is made, before `On` switches apps, because `mine`
    // belongs to the player's app. The server then moves the dummy onto it.
    On(server, dummy, [spot = Flat(mine->GetObject().Position())](Human& copy) { copy.GetObject().SetPosition(spot); });
    EXPECT_TRUE(Until([&] { return dummy->stats.health < health; }));
    Everywhere(player, [](Player& copy) { EXPECT_FALSE(copy.HasExplosive()); });

    for (const ConsumableData& medicine : loadout.consumables) {
        player->stats.health = 1;
        Press("c");
        // Healing starts at 1 and stops at the maximum: with a maximum of 100, an amount of 50
        // would give 51 and one of 150 would give 100.
        EXPECT_EQ(player->stats.health, std::min(1 + medicine.healAmount, player->stats.maxHealth));
    }
    Everywhere(player, [](Player& copy) { EXPECT_FALSE(copy.HasConsumable()); });
}

TEST_P(RaidPlay, UsesEachSpecial) {
    Carry(WithGun("AK47"));
    const Ref<Human> dummy = PutDummy(-6);
    const int maxHealth = player->stats.maxHealth;
    const auto use = [&](const char* choice) {
        // Each use has to wait until the special is available again, which can take far longer
        // than the usual ten seconds.
        ASSERT_TRUE(Until([&] { return player->specialAvailable; }, 60));
        Press(choice, 0.1f);
        Press("x", 1);
        // One second after the key the player must still be invincible, and after another second
        // and a half no longer. A special whose length changes much needs these waits adjusted.
        Everywhere(player, [](Player& copy) { EXPECT_TRUE(copy.isInvincible); });
        Wait();
        Everywhere(player, [](Player& copy) { EXPECT_FALSE(copy.isInvincible); });
        EXPECT_TRUE(PlayerYard::HasInput() && PlayerYard::HudShows());
    };

    use("4");
    // Compared with the maximum read before the special, so the check holds whether or not the
    // special raises the maximum as well.
    EXPECT_EQ(player->stats.health, 2 * maxHealth);
    use("5");
    Everywhere(player, [](Player& copy) { EXPECT_TRUE(copy.stealthActive); });
    Press("1");
    use("6");
    Everywhere(dummy, [](Human& copy) { EXPECT_LT(copy.stats.health, dummyHealth); });
    Everywhere(player, [](Player& copy) { EXPECT_FALSE(copy.stealthActive); });
}

TEST_P(RaidPlay, LootsExecutesFallsAndIsRevived) {
    Carry({});
    // The two values arrive in this order as weapon resources, 120, and colony resources, 90.
    Put<Loot>(ItemKeys::Networked("CrateSmall"), -1.2f, [](Loot& loot) { loot.SetLootValues({120, 90}); });
    Press("f", 0.1f);
    ASSERT_TRUE(Until(PlayerYard::HasInput));
    Wait();
    EXPECT_EQ(player->weaponResources, 120);
    EXPECT_EQ(player->colonyResources, 90);
    EXPECT_FALSE(player->nearbyLoot);

    // Ten health against a blow of ten leaves exactly none, so the enemy is downed and becomes the
    // execution target.
    const Ref<Human> enemy = PutDummy(1.2f, 10);
    // Blows that nobody's gun struck are the server's to deal, not a client's.
    On<Human>(server, enemy, [](Human& copy) { PlayerYard::Hurt(copy, 10); });
    ASSERT_TRUE(Until([&] { return player->executionTarget == enemy; }));
    // The key that fires a gun in the other test executes here, as the player carries none and has
    // a downed enemy in reach.
    Press("leftCtrl", 2);
    Everywhere(enemy, [](Human& copy) { EXPECT_TRUE(copy.isDead); });
    EXPECT_EQ(MatchResults::GetMatchXP().executionXP, Player::executionXPReward);

    // It falls behind the open menu, which the key still closes but no longer opens.
    const Object& menu = *PlayerYard::Hud().pauseMenu;
    Press("escape");
    player->downChance = 2;
    // The blow equals the health the player has left, and with `downChance` at 2 it is certain to
    // down and not to kill.
    On<Player>(server, player, [health = player->stats.health](Player& copy) { PlayerYard::Hurt(copy, health); });
    Wait();
    Everywhere(player, [](Player& copy) { EXPECT_TRUE(copy.isDowned); });
    EXPECT_TRUE(menu.IsActiveSelf() && !PlayerYard::HasInput());
    for (int press = 0; press < 2; ++press) {
        Press("escape", 0.1f);
        EXPECT_FALSE(menu.IsActiveSelf());
    }

    Press("enter");
    ASSERT_TRUE(Until(PlayerYard::HasInput));
    Wait(3);
    EXPECT_EQ(player->stats.health, Player::reviveHealth);
    const Vec3 fellAt = player->Position();
    // A single key event, not a typed press. Within the usual wait it has to carry the revived
    // player over a metre, and each peer must see the move.
    Input::Inject(KeyEvent{"d"});
    Wait();
    Everywhere(player, [&](Player& copy) {
        EXPECT_FALSE(copy.IsIncapacitated());
        EXPECT_GT(glm::distance(copy.Position(), fellAt), 1);
    });
}

// The suite has no prefix, so names read like `RaidPlay.UsesEachSpecial/OnAHost`.
INSTANTIATE_TEST_SUITE_P(, RaidPlay, testing::Values(Setting::Host, Setting::Server),
                         [](const auto& test) { return test.param == Setting::Host ? "OnAHost" : "OnAServer"; });

} // namespace
} // namespace ironhold
