#pragma once

#include "characters/camera/PlayerCamera.h"
#include "characters/controls/PlayerInputHandler.h"
#include "characters/player/Player.h"
#include "characters/weapons/Gun.h"
#include "core/startup/GameManager.h"
#include "engine/input/ActionMap.h"
#include "engine/net/NetworkManager.h"
#include "engine/ui/Canvas.h"
#include "hud/PlayerUIManager.h"
#include "items/inventory/InventoryManager.h"
#include "support/GameApp.h"

namespace ironhold {

/// Open ground and the real HUD, for a player that is driven through input. Every connection gets a player, each ten
/// metres ahead of the one before, and all face +z.
class PlayerYard : public GameApp {
public:
    static constexpr float playerSpacing = 10;

    PlayerYard() {
        Catalogue::Get().AddTemplate("Bystander", [](Object& object) { BuildHuman(object.Add<Human>(), "Player"); });
        for (const char* scene : {"Dead", "Exited"})
            Catalogue::Get().AddScene(scene, [] {});
        manager = Object::Create("Network").Add<Manager>();
    }

    /// With a rifle, a shotgun and a spare magazine, all holstered.
    static Loadout Armed() {
        const auto gun = [](const char* name) {
            const GunKind& kind = *InventoryManager::Instance()->GetKind<GunData>(name);
            GunData record = kind.CreateCraftedItem();
            record.magazine = kind.CreateMagazine();
            return record;
        };
        Loadout loadout{.gunDataRightShoulder = gun("AK47"), .gunDataLeftShoulder = gun("Shotgun")};
        loadout.AddMagazines(InventoryManager::Instance()->GetKind<GunData>("AK47")->CreateMagazine());
        return loadout;
    }

    /// Returns once the loading screen has gone.
    Player& Host() {
        Prepare();
        EXPECT_TRUE(manager->StartHost());
        StepSeconds(2);
        return *Ref<Player>{Player::Local()};
    }

    void Serve() {
        GameManager::SetOnline(true);
        manager->maxConnections = 2;
        EXPECT_TRUE(manager->StartServer());
    }

    void Join() {
        GameManager::SetOnline(true);
        Prepare();
        manager->StartClient();
    }

    Object& Spawn(const std::string& key, Vec3 position) {
        Object& object = *Assets::CreateNow(key, {.position = position});
        NetworkServer::Spawn(object);
        return object;
    }

    /// A character that only stands there, and is downed rather than killed.
    Human& AddBystander(Vec3 position, int health = 100) {
        Human& human = *Spawn("Bystander", position).Get<Human>();
        human.humanData.baseHealth = health;
        human.downChance = 2;
        human.skin = "Raider_Male";
        human.Identity()->GiveAuthorityToServer();
        EXPECT_TRUE(StepUntil([&] { return human.isInitialized; }));
        return human;
    }

    /// Goes by the usual road, so it takes a few frames.
    static void Hurt(Human& human, int damage) { human.CmdTakeDamage(damage, {}, DamageType::Bullet, nullptr); }

    /// Only queues it, for a test that steps a whole network.
    static void Type(const std::string& key) {
        Input::Inject(KeyEvent{key});
        Input::Inject(KeyEvent{key, false});
    }

    void Press(const std::string& key, float secondsAfter = 0.1f) {
        Type(key);
        StepSeconds(secondsAfter);
    }

    void Hold(const std::string& key, float seconds) {
        Input::Inject(KeyEvent{key});
        StepSeconds(seconds);
        Input::Inject(KeyEvent{key, false});
        StepFrames();
    }

    static PlayerUIManager& Hud() { return *PlayerUIManager::Instance(); }
    static bool HudShows() { return Hud().ui->alpha == 1; }
    static bool HasInput() { return PlayerInputHandler::Actions().IsEnabled(); }
    /// Clockwise from +z, -180 to 180.
    static float HeadingOf(const Human& human) {
        return SignedAngle(Axis::forward, human.GetObject().Forward(), Axis::up);
    }

private:
    class Manager final : public NetworkManager {
        void OnServerConnect(Connection& connection) override {
            const Vec3 position = Axis::forward * playerSpacing * static_cast<float>(players++);
            Object& object = *Assets::CreateNow(Player::templateKey, {.position = position});
            object.Get<Player>()->skin = "Sheriff_Male";
            NetworkServer::AddPlayer(connection, object);
        }

        int players = 0;
    };

    static void Prepare() {
        InventoryManager::Instance()->SetLoadout(Armed());
        Assets::CreateNow(PlayerUIManager::templateKey);
    }

    Ref<NetworkManager> manager;
};

} // namespace ironhold
