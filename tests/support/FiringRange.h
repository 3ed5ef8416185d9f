/*
 * Sets up a small online match for tests of combat: a host that spawns sturdy characters, arms
 * them and puts up walls, and optionally a client that watches. FiringRange is a whole game app
 * with its own network manager, and Host() has to run before anything is spawned. WatchedRange
 * joins two of them in one test network. Only one app is current at a time, so methods that go
 * through global state first make the right one current.
 */
#pragma once

#include "characters/human/Human.h"
#include "characters/weapons/Gun.h"
#include "core/startup/GameManager.h"
#include "engine/net/NetworkManager.h"
#include "engine/physics/Collider.h"
#include "items/inventory/InventoryItem.h"
#include "support/GameApp.h"
#include "support/TestNetwork.h"

namespace ironhold {

/// Open ground, and real characters that do only what they are told and take a great deal of killing.
class FiringRange : public GameApp {
public:
    static constexpr int fullHealth = 10'000;

    FiringRange() {
        Catalogue::Get().AddTemplate("Dummy", [](Object& object) {
            Human& human = object.Add<Human>();
            BuildHuman(human, "Player");
            // Far more health than usual, so a character survives many hits and Wounds() can add
            // them up: 9,970 health left means 30 damage taken.
            human.humanData.baseHealth = fullHealth;
        });
        GameManager::SetOnline(true);
        manager = Object::Create("Network").Add<NetworkManager>();
        manager->joinSeconds = infinity;
    }

    FiringRange& Host(int maxConnections = 1) {
        manager->maxConnections = maxConnections;
        EXPECT_TRUE(manager->StartHost());
        StepFrames(2);
        return *this;
    }

    Object& Spawn(const std::string& key, Vec3 position, Partition partition = Partition::Default) {
        // With two apps in one process, the object would otherwise be created in whichever app was
        // used last.
        MakeCurrent();
        Object& object = *Assets::CreateNow(key, {.position = position, .partition = partition});
        NetworkServer::Spawn(object);
        return object;
    }

    /// Facing +z.
    Human& AddHuman(Vec3 position, Partition partition = Partition::Default) {
        Human& human = *Spawn("Dummy", position, partition).Get<Human>();
        human.skin = "Sheriff_Male";
        human.Identity()->GiveAuthorityToServer();
        EXPECT_TRUE(StepUntil([&] { return human.isInitialized; }));
        return human;
    }

    static GunData Record(const std::string& prefabName, int cartridges) {
        const AmmoType ammoType = ItemTuning::Stats<GunStats>(prefabName)->ammoType;
        return {GetCraftingId(), prefabName, Magazine::Create(ammoType, cartridges, cartridges)};
    }

    /// Returns once the gun is drawn and points ahead.
    Gun& Arm(Human& human, const std::string& prefabName, int cartridges = 30) {
        const bool isHandgun = ItemTuning::Stats<GunStats>(prefabName)->gunType == GunType::Handgun;
        (isHandgun ? human.gunDataRightHip : human.gunDataRightShoulder) = Record(prefabName, cartridges);
        StepFrames(3);
        human.SetEquippedHolster(isHandgun ? Holsters::RightHip : Holsters::RightShoulder);
        StepSeconds(1);
        return *human.equippedGun;
    }

    /// Three metres high and across the line of fire.
    static Object& AddWall(float z, int layer = 0) {
        return Instantiate([&](Object& wall) {
            wall.SetLayer(layer);
            // Centred at 1.5 metres, so a wall 3 metres high stands on the ground.
            wall.SetLocalPosition({0, 1.5f, z});
            wall.Add<BoxCollider>(Vec3{20, 3, 0.1f}).AsStatic();
        });
    }

    static int Wounds(const Human& human) { return fullHealth - human.stats.health; }

    Ref<NetworkManager> manager;
};

/// A host and one remote client that watches it.
struct WatchedRange {
    // The host is already running when this starts, since its member initialiser calls Host().
    // After the second in which the client joins, the host is current again.
    WatchedRange() {
        client.MakeCurrent();
        client.manager->StartClient();
        network.StepSeconds(1);
        host.MakeCurrent();
    }

    /// The client's copy, once that has arrived. The client is then current.
    template <class T>
    T& CopyOf(const T& original) {
        host.MakeCurrent();
        // The name is taken while the host is current, because that is where the original lives.
        // It is then looked up in the client until the copy appears.
        const NetRef<T> name{&original};
        EXPECT_TRUE(network.StepUntil(client, [&] { return name.Get() != nullptr; }));
        return *name.Get();
    }

    TestNetwork network;
    FiringRange& host = network.AddApp<FiringRange>().Host(2);
    FiringRange& client = network.AddApp<FiringRange>();
};

} // namespace ironhold
