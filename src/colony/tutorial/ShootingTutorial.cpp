/*
 * Teaches a fight with one raider, from drawing the gun to looting his backpack and reloading,
 * then shows the exits. The first step has the raider spawned, and the later ones look him up in
 * the world and keep their own references. Steps that need a gun in hand build on GunStep, which
 * redirects the hint whenever the gun is put away or empty. CheckConditionMet tells whether a step
 * is done, while CanBeMet tells whether the player still has the means to do it, which for
 * ammunition comes down to CanLoad.
 */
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
        // A magazine counts only for a gun of the same ammo type, so a full one for another gun is
        // no help. `test` is a pointer to a member function, called here on the magazine itself.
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

HintText DrawHint(std::string heading) {
    return {std::move(heading), "Tap your gun to draw it.", "Press {Equip} to draw your gun."};
}

HintText ReloadHint(std::string heading) {
    return {std::move(heading), "Tap here to reload.", "Press {Reload} to reload."};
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
        // The raider is asked for here, ahead of the steps that need him. AimAtRaider doesn't
        // expect him at once and looks for him frame by frame.
        NetworkManager::CurrentAs<ColonyNetworkManager>()->SpawnTutorialRaider();
    }
    bool CheckConditionMet() override { return static_cast<bool>(Player::Local()->equippedGun); }
    bool CanBeMet() override { return CanShoot(); }
};

/// A step that needs the gun in hand. While that is put away or empty, the hint says what to do about it.
class GunStep : public TutorialStep {
public:
    // Saves the step's own words, which PointAt swaps for other advice and later puts back. A
    // subclass with its own Init must call this one, or there would be no text to restore.
    void Init() override { lesson = hint->GetText(); }

protected:
    /// Points at the step's own `button`, if it has one, or at whatever must come before that.
    void PointAt(Object* button) {
        const PlayerUIManager& hud = *PlayerUIManager::Instance();
        const Gun* gun = Player::Local()->equippedGun.Get();
        // The test for a gun comes first because the magazine is read through it. No gun leads to
        // the weapon slot, an empty one to the reload button, and a loaded one to the step's own
        // button, which may be null.
        Object* next = !gun ? &hud.GetPrimaryWeaponObj() : gun->magazine->HasAmmo() ? button : &hud.GetReloadObj();
        // Callers run this at every check, so the text and pin are touched only when the target
        // changes.
        if (next == PointedControl())
            return;
        // PlayerReloadStep passes the reload button itself, so with an empty gun it keeps its own
        // lesson instead of "Out of bullets".
        hint->SetText(next == button ? lesson : gun ? ReloadHint("Out of bullets") : DrawHint("Gun first"));
        if (next)
            PinTextToObject(*next, true);
        else
            Unpin();
    }

private:
    HintText lesson;
};

class AimAtRaider final : public GunStep {
public:
    void Init() override {
        GunStep::Init();
        StartRoutine(PointOutRaider());
    }

    /// Without aim assist nobody is ever locked on to, but a hit shows as much.
    bool CheckConditionMet() override {
        PointAt(nullptr);
        return raider && (Player::Local()->target || raider->stats.health < raider->stats.maxHealth);
    }
    bool CanBeMet() override { return raider && CanShoot(); }

    void OnDisable() override {
        TutorialStep::OnDisable();
        // The step may be disabled when no HUD is registered, hence the null test.
        if (PlayerUIManager* hud = PlayerUIManager::Registered())
            hud->HideUIPointer();
    }

private:
    Routine PointOutRaider() {
        // The loop fills the field that CheckConditionMet reads, so the step can't finish before
        // the raider has been found.
        while (!(raider = World::Find<TutorialRaider>()))
            co_await NextFrame{};
        pointedPlace = raider->GetObject();
        LookAt(*pointedPlace);
        PlayerUIManager::Instance()->SetUIPointer(pointedPlace, "Find The Enemy");
    }

    Ref<TutorialRaider> raider;
};

class FireAtRaider final : public GunStep {
public:
    void Init() override {
        GunStep::Init();
        raider = World::Find<TutorialRaider>();
        pointedPlace = raider ? &raider->GetObject() : nullptr;
        PlayerUIManager::Instance()->BubbleFireButton();
    }
    bool CheckConditionMet() override {
        PointAt(&PlayerUIManager::Instance()->fireButton->GetObject());
        // A raider who is gone counts as beaten, or the step would wait for somebody who can't be
        // hit any more.
        return !raider || raider->IsIncapacitated();
    }
    bool CanBeMet() override { return CanShoot(); }

private:
    Ref<TutorialRaider> raider;
};

/// A raider who is left lying bleeds out, so this always ends.
class ExecuteRaider final : public TutorialStep {
public:
    void Init() override {
        raider = World::Find<TutorialRaider>();
        pointedPlace = raider ? &raider->GetObject() : nullptr;
        PinTextToObject(*PlayerUIManager::Instance()->interactUI->executeUI, true);
    }
    bool CheckConditionMet() override { return !raider || raider->isDead; }

private:
    Ref<TutorialRaider> raider;
};

class LootBackpack final : public TutorialStep {
public:
    void Init() override { StartRoutine(PointOutBackpack()); }
    /// An emptied backpack disappears.
    bool CheckConditionMet() override { return backpack ? !backpack->HasLoot(*Player::Local()) : backpack.IsStale(); }
    bool CanBeMet() override { return static_cast<bool>(backpack); }

private:
    // Hides the hint while there is no backpack to point at, then shows it again and pins it to
    // the loot button.
    Routine PointOutBackpack() {
        hint->GetObject().SetActive(false);
        while (!(backpack = World::Find<Loot>()))
            co_await NextFrame{};
        hint->GetObject().SetActive(true);
        backpack->SetHightlight(true);
        pointedPlace = backpack->GetObject();
        PinTextToObject(*PlayerUIManager::Instance()->interactUI->lootUI, true);
    }

    // Empty until the routine finds a backpack, and stale once that backpack has gone.
    // CheckConditionMet relies on the difference: an empty reference keeps the step waiting, a
    // stale one ends it.
    Ref<Loot> backpack;
};

class PlayerReloadStep final : public GunStep {
public:
    void Init() override {
        GunStep::Init();
        ScaleObjectPeriodically(PlayerUIManager::Instance()->GetReloadObj());
    }

    bool CheckConditionMet() override {
        PointAt(&PlayerUIManager::Instance()->GetReloadObj());
        const Gun* gun = Player::Local()->equippedGun.Get();
        // The handle and the flag together keep the timer from being started twice. A magazine
        // that is full from the start sets it off at the first check, so nobody is asked to reload
        // a full gun, and a shot fired during the 2 seconds doesn't stop it.
        if (!reloadWait && !waited && gun && gun->HasMagazine() && gun->magazine->IsFull())
            reloadWait = CallLater(waitSeconds, [this] { waited = true; });
        return waited;
    }
    // Once the timer has been started the magazines no longer matter. Before that a matching one
    // must be full, since a half-empty one would never satisfy the check above.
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
            // Counted before LookAt, so that its callback always has something to take away. Three
            // exits bring the count to 3 and their callbacks bring it back to 0; with no exits it
            // stays 0 and the step is done at once.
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
    tutorial.AddStep<EquipGunPlayer>("EquipGunPlayer", DrawHint("A raider got in!"));
    tutorial.AddStep<AimAtRaider>("AimAtRaider", {"Take aim", "Drag on the right to face him,\nand get a bit closer.",
                                                  "Use {Rotation} to face him,\nand get a bit closer."});
    tutorial.AddStep<FireAtRaider>(
        "FireAtRaider", {"Let him have it", "Tap here to shoot until he drops.", "{Fire} to shoot until he drops."});
    tutorial.AddStep<ExecuteRaider>("ExecuteRaider",
                                    {"Down, but not out", "Walk up and tap Execute.\nThat heals you, too.",
                                     "Walk up, then {Fire} to finish him.\nThat heals you, too."});
    tutorial.AddStep<LootBackpack>("LootBackpack", {"Waste nothing", "Stand by his backpack\nand tap its button.",
                                                    "Stand by his backpack\nand press {Loot/Craft}."});
    tutorial.AddStep<PlayerReloadStep>("PlayerReloadStep", ReloadHint("Stay topped up"));
    // The raider stands where a hint would otherwise rest, and so do the signs over the gates.
    for (const Ref<TutorialStep>& step : tutorial.steps)
        step->hint->restingPlace = TutorialHint::aside;
    const HintText exits{"The gates lead to raids", "Grab what you can out there, and get out alive."};
    tutorial.AddStep<ShowExitsStep>("ShowExitsStep", exits).hint->restingPlace = TutorialHint::underfoot;
    return tutorial;
}

} // namespace ironhold
