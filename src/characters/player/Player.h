#pragma once

#include "characters/human/Human.h"

#include <bitset>

namespace ironhold {

class Catalogue;
class Exit;
class ImpulseSource;
class PlayerCamera;
class PlayerInputHandler;
class PlayerUIManager;
class Table;
enum class MatchOverReason;
enum class XPType;

/// The character of a human player. It exists on every peer, but only the local player has a camera, a HUD and input;
/// any other copy is a plain `Human`.
///
/// Each titled group below is implemented in a file of its own.
class Player : public Human, public IHumanController {
public:
    static constexpr const char* templateKey = "Prefabs/Player";
    static constexpr int reviveHealth = 80;
    static constexpr int executionXPReward = 100;

    /// The values of `special`.
    enum Special : int { berserk, stealth, deadeye };
    static constexpr int specialCount = 3;

    /// The local player, or null before there is one.
    static Player* Local();

    // Parts, wired by the template

    Ref<PlayerInputHandler> playerInput;
    Ref<ImpulseSource> impulseSource;
    Ref<Object> itemHighlighter;
    std::shared_ptr<const AudioEvent> berserkAudio, stealthAudio;

    COMMAND(CmdSetStealthActive, Sender::Owner, bool active);

    // Core

    /// The rig of the local player.
    Ref<PlayerCamera> playerCameraScript;

    void OnCreate() override;
    void OnLocalPlayerStart() override;
    void OnLateFrame() override;
    void OnDestroy() override;
    void OnCompanionSet() override;

    /// Writes the carried loadout to the inventory, and saves the game.
    void Save();
    /// From the inventory to the character.
    void UpdatePlayerLoadout();
    /// From the character to the inventory.
    void SetPlayerLoadout();
    Loadout GetPlayerLoadout() const;

    void ShakeCameraFire();
    /// A player who can neither see nor move is not to be hurt, or hunted, until the event has finished.
    void CameraEventStarted();
    void CameraEventFinished();
    /// From the player's arrival in a raid until its countdown starts, and for a moment after, nobody can see or hurt
    /// the player: a client that joins a server loads the map while the server's raiders are already about.
    void CountdownStarted();
    /// Stops the character and switches the action map off, until `PlayerInputHandler::EnableInput`.
    void DisableInput();
    /// Whether something that takes the controls away is going on, such as looting or a camera event.
    bool IsBusy() const { return activities.any(); }
    bool IsAtTable() const { return IsIn(Activity::Table); }

    // Actions, called by the input handler

    void UpdateMovement(Vec2 movement) { SetMovement(movement.x, movement.y); }
    void UpdateRotation(Quat rotation) { SetTargetRotation(rotation); }
    void UpdateEquipActiveItem() { ToggleEquipActiveGun(); }
    /// 1 to 3, in holster order.
    void UpdateSwitchEquippedItem(int gunSlot);
    /// The number of a button of the weapon bar.
    void UpdateEquipGunTouch(int gunSlot);
    void UpdateFire();
    void UpdateReload() { ReloadEquippedGun(); }
    void UpdateUseExplosive();
    void UpdateUseConsumable() { UseConsumable(); }

    // HUD

    void OnInit() override;
    void OnGunPickedUp(Holsters holster, Gun& gun, bool isActiveGun) override;
    void OnGunDroped(Holsters holster) override;
    void OnEquippedGunChanged(Holsters holster, Gun& gun) override;
    void OnEquippedGunUpdated(Holsters holster, const GunData& gunData) override;
    void OnEquippedGunHolstered(Holsters holster, Gun& gun) override;
    void OnEquippedGunMagUpdated(const Magazine& magazine) override;
    void OnArmorPickedUp(Armor& armor) override;
    void OnArmorDropped() override;
    void OnExplosivesUpdated(const std::vector<ExplosiveData>& carried) override;
    void OnConsumablesUpdated(const std::vector<ConsumableData>& carried) override;
    void OnDamageTaken(int damage, Human* attacker) override;
    void OnDamageGiven(int damage) override;
    void OnDamageHealed(int /*healAmount*/) override { SetHealthBar(); }
    void OnRevived() override { SetHealthBar(); }

    void LootWeaponResources(int newWeaponResources) override;
    void LootColonyResources(int newColonyResources) override;
    void LootMagazines(const Magazines& newMagazines) override;
    void LootConsumable(const ConsumableData& consumableData) override;
    void LootExplosive(const ExplosiveData& explosiveData) override;

    void RefreshLoadoutUI();
    /// Shows the stored XP and `matchXP` together.
    void UpdateXPUI(int matchXP);

    // Surroundings. Each of these is what the prompt on screen is about.

    /// The newest last.
    std::vector<Ref<Item>> nearbyItems;
    Ref<Loot> nearbyLoot;
    Ref<Table> nearbyTable;
    Ref<Human> executionTarget;
    Ref<Exit> nearbyExit;

    void OnContactEnter(const Contact& contact) override;
    void OnContactStay(const Contact& contact) override;
    void OnContactExit(const Contact& contact) override;
    void OnPhysicsStep() override;

    /// Leaves through the exit, or else picks up the newest item.
    void UpdateInteract();
    /// Loots the container, or else opens the table.
    void LootCraft();

    // Specials

    int special = berserk;
    bool specialAvailable = true;

    void SetSpecial(int newSpecial);
    void UpdateSpecial();
    void OnSpecialAnimationFinished();

    // Aim assist

    void LockOnTargetLost();
    /// At the one locked on, as any character's; else, with a mouse, at what the cursor points at.
    Vec3 ThrowAim() const override;

    // The end of a raid

    bool showingRevivePrompt = false;

    void OnIncapacitated() override;
    void OnDeath() override;

private:
    /// What takes the controls away. These can overlap, and the controls come back when the last one ends.
    enum class Activity { Looting, Table, Execution, Special, CameraEvent, Down, Leaving, Count };

    // Core
    bool IsCompanion(const Human& human) const;
    void Begin(Activity activity);
    void End(Activity activity);
    void UpdateProtection();
    Routine HoldGrace();
    void EndGrace();
    bool IsIn(Activity activity) const { return activities.test(static_cast<std::size_t>(activity)); }
    bool BusyWithMoreThanLooting() const {
        auto others = activities;
        return others.reset(static_cast<std::size_t>(Activity::Looting)).any();
    }

    // HUD
    void OnLoadingFinished();
    void SetHealthBar();
    void AddXP(int xp, XPType type);
    void ExecutionReward();
    void UpdateAmmoTexts();

    // Surroundings
    void NoteExecutionTarget(Human& human);
    void ExecutionTargetTimedOut(Ref<Human> human);
    bool CanExecute(const Human& human) const;
    bool CanPreview(const Item& item) const;
    void SetInteractItemUI(const Item& item);
    void UpdateInteractItemUI();
    void ForgetLoot();
    void ForgetTable();
    void ForgetExecutionTarget();
    void ForgetExit();
    void BeginTableInteraction(const Table& table);
    void EndTableInteraction();
    void OpenCraftingTable(Table& table);
    void OnHammerCreated(Object* hammer);
    void OnCraftingFinished();
    void StartExecution();
    void OnExecution();
    void OnExecuteTargetDone();

    // Specials
    void SetSpecialImage();
    bool StartSpecial();
    void SetSpecialAvailable(bool available);
    void SetSpeedBonus(float bonus);
    bool DeadEye();
    void DeadEyeShootTarget(Human& victim, int damage);
    Routine CoolDown();
    Routine Berserk();
    Routine Stealth();
    Routine RunDeadEye(Ref<Gun> gun, std::vector<Ref<Human>> victims);

    // Aim assist
    void AimAssist();
    Human* FindTargetAlong(Vec3 direction) const;
    bool CanLockOn(const Human& human) const;
    void LockOn(Human& human);
    void PullTowardTarget();

    // The end of a raid
    void EnterExit();
    void MatchOverTimeout();
    void ReviveAdCompleted();
    void ReviveAdNotCompleted();
    Routine LoadDeathScene();
    /// False when the player is on its way out already: a raid ends once, by the first road taken.
    bool StartLeaving();
    void EndRaid(MatchOverReason reason, const char* scene);
    void LoadScene(const char* scene);

    /// Empty on every copy but the local player, and once the scene has begun to go.
    Ref<PlayerUIManager> ui;
    Ref<Object> craftingHammer;
    std::bitset<static_cast<std::size_t>(Activity::Count)> activities;
    /// What picking up the nearest item would do has changed, with what is carried or with an exit in reach.
    bool previewOutOfDate = false;
    bool sneaking = false;
    /// The moment after a scripted camera step gives the controls back, in which nobody can see or hurt the player.
    bool inGrace = false;
    RoutineHandle grace;
};

/// The player and its camera rig.
void RegisterPlayer(Catalogue& catalogue);

} // namespace ironhold
