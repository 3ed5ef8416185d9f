#include "characters/player/Player.h"
#include "characters/weapons/Gun.h"
#include "colony/ColonyNetworkManager.h"
#include "colony/tutorial/TutorialBase.h"
#include "colony/tutorial/TutorialRaider.h"
#include "engine/ui/Image.h"
#include "hud/InteractUI.h"
#include "hud/PlayerUIManager.h"
#include "items/progression/XPManager.h"
#include "raid/exits/Exit.h"
#include "raid/loot/Loot.h"
#include "screens/tables/TableUI.h"

#include <algorithm>

namespace ironhold {
namespace {

/// Whether a gun that the player carries holds, or could be loaded with, a magazine that passes `test`. At a table the
/// player may be about to see to that.
bool CanLoad(bool (Magazine::*test)() const) {
    const Player& player = *Player::Local();
    const Magazines spares = player.GetAllMagazines();
    for (const Holsters holster : gunHolsters) {
        const Gun* gun = player.holsteredGuns.GetGunForHolster(holster);
        if (!gun)
            continue;
        const auto fits = [&](const SharedMagazine& magazine) {
            return magazine->ammoType == gun->gunStats->ammoType && (*magazine.*test)();
        };
        if (fits(gun->magazine) || std::ranges::any_of(spares, fits))
            return true;
    }
    return World::Find<TableUI>() != nullptr;
}

bool CanShoot() {
    return CanLoad(&Magazine::HasAmmo);
}

class ShootingTutorial final : public TutorialBase {
public:
    bool CanStartTutorial() const override { return XPManager::GetLevel() == 0 && Player::Local()->HasGun(); }
};

class EquipGunPlayer final : public TutorialStep {
public:
    void Init() override {
        Object& slot = PlayerUIManager::Instance()->GetPrimaryWeaponObj();
        ScaleObjectPeriodically(slot);
        PinTextToObject(slot, true);
        NetworkManager::CurrentAs<ColonyNetworkManager>()->SpawnTutorialRaider();
    }
    bool CheckConditionMet() override { return static_cast<bool>(Player::Local()->equippedGun); }
    bool CanBeMet() override { return CanShoot(); }
};

class AimAtRaider final : public TutorialStep {
public:
    void Init() override { StartRoutine(PointOutRaider()); }

    /// Without aim assist nobody is ever locked on to, but a hit shows as much.
    bool CheckConditionMet() override {
        return raider && (Player::Local()->target || raider->stats.health < raider->stats.maxHealth);
    }
    bool CanBeMet() override { return raider && CanShoot(); }

    void OnDisable() override {
        TutorialStep::OnDisable();
        if (PlayerUIManager* hud = PlayerUIManager::Registered())
            hud->HideUIPointer();
    }

private:
    Routine PointOutRaider() {
        while (!(raider = World::Find<TutorialRaider>()))
            co_await NextFrame{};
        pointedPlace = raider->GetObject();
        LookAt(*pointedPlace);
        PlayerUIManager::Instance()->SetUIPointer(pointedPlace, "Find The Enemy");
    }

    Ref<TutorialRaider> raider;
};

/// A step about the raider, who is there by now unless he has come and gone.
class RaiderStep : public TutorialStep {
public:
    void Init() override {
        raider = World::Find<TutorialRaider>();
        pointedPlace = raider ? &raider->GetObject() : nullptr;
    }

protected:
    Ref<TutorialRaider> raider;
};

class FireAtRaider final : public RaiderStep {
public:
    void Init() override {
        RaiderStep::Init();
        PlayerUIManager& hud = *PlayerUIManager::Instance();
        hud.BubbleFireButton();
        PinTextToObject(hud.fireButton->GetObject(), true);
    }
    bool CheckConditionMet() override { return !raider || raider->IsIncapacitated(); }
    bool CanBeMet() override { return CanShoot(); }
};

/// A raider who is left lying bleeds out, so this always ends.
class ExecuteRaider final : public RaiderStep {
public:
    void Init() override {
        RaiderStep::Init();
        PinTextToObject(*PlayerUIManager::Instance()->interactUI->executeUI, true);
    }
    bool CheckConditionMet() override { return !raider || raider->isDead; }
};

class LootBackpack final : public TutorialStep {
public:
    void Init() override { StartRoutine(PointOutBackpack()); }
    /// An emptied backpack disappears.
    bool CheckConditionMet() override { return backpack ? !backpack->HasLoot(*Player::Local()) : backpack.IsStale(); }
    bool CanBeMet() override { return static_cast<bool>(backpack); }

private:
    Routine PointOutBackpack() {
        hint->GetObject().SetActive(false);
        while (!(backpack = World::Find<Loot>()))
            co_await NextFrame{};
        hint->GetObject().SetActive(true);
        backpack->SetHightlight(true);
        pointedPlace = backpack->GetObject();
        PinTextToObject(*PlayerUIManager::Instance()->interactUI->lootUI, true);
    }

    Ref<Loot> backpack;
};

class PlayerReloadStep final : public TutorialStep {
public:
    void Init() override {
        Object& button = PlayerUIManager::Instance()->GetReloadObj();
        ScaleObjectPeriodically(button);
        PinTextToObject(button, true);
    }

    bool CheckConditionMet() override {
        const Gun* gun = Player::Local()->equippedGun.Get();
        if (!reloadWait && !waited && gun && gun->HasMagazine() && gun->magazine->IsFull())
            reloadWait = CallLater(waitSeconds, [this] { waited = true; });
        return waited;
    }
    bool CanBeMet() override { return reloadWait || waited || CanLoad(&Magazine::IsFull); }

private:
    static constexpr float waitSeconds = 2;

    RoutineHandle reloadWait;
    bool waited = false;
};

class ShowExitsStep final : public TutorialStep {
public:
    void Init() override {
        for (Exit* exit : World::FindAll<Exit>()) {
            ++exitCount;
            exit->OpenExit();
            LookAt(exit->GetObject(), {this, [this] { --exitCount; }});
        }
    }
    bool CheckConditionMet() override { return exitCount == 0; }

private:
    int exitCount = 0;
};

} // namespace

TutorialBase& BuildShootingTutorial(Object& object) {
    auto& tutorial = object.Add<ShootingTutorial>();
    tutorial.AddStep<EquipGunPlayer>(
        "EquipGunPlayer", {"A raider got in!", "Tap your gun to draw it.", "Press {Equip} to draw your gun."});
    tutorial.AddStep<AimAtRaider>("AimAtRaider", {"Take aim", "Drag on the right to face him, and get a bit closer.",
                                                  "Use {Rotation} to face him, and get a bit closer."});
    tutorial.AddStep<FireAtRaider>("FireAtRaider", {"Let him have it", "Tap here to shoot until he drops.",
                                                    "Shoot until he drops. {Fire} fires."});
    tutorial.AddStep<ExecuteRaider>("ExecuteRaider",
                                    {"Down, but not out", "Walk up to him and tap Execute. It heals you!",
                                     "Walk up to him, then {Fire} finishes him and heals you."});
    tutorial.AddStep<LootBackpack>("LootBackpack", {"Waste nothing", "Stand by his backpack and tap Loot.",
                                                    "Stand by his backpack and press {Loot/Craft}."});
    tutorial.AddStep<PlayerReloadStep>("PlayerReloadStep",
                                       {"Stay topped up", "With your gun drawn, tap here to reload.",
                                        "With your gun drawn, press {Reload} to reload."});
    tutorial.AddStep<ShowExitsStep>("ShowExitsStep",
                                    {"The gates lead to raids", "Grab what you can out there, and get out alive."});
    return tutorial;
}

} // namespace ironhold
