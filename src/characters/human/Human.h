#pragma once

#include "characters/Highlightable.h"
#include "characters/body/Body.h"
#include "characters/human/HumanStats.h"
#include "characters/human/IHumanController.h"
#include "characters/human/ILootProcessor.h"
#include "characters/human/MagazineStore.h"
#include "characters/weapons/HolsteredGuns.h"
#include "engine/animation/AnimatorId.h"
#include "engine/net/RemoteCall.h"
#include "engine/net/Synced.h"
#include "items/records/Loadout.h"
#include "items/records/LootValues.h"

namespace ironhold {

class AIHuman;
class Animator;
class AudioSource;
class Blood;
class Catalogue;
class CharacterCollider;
class Collider;
class Consumable;
class ExecutionWords;
class Explosive;
class Highlight;
class Loot;
class NetworkAnimator;
struct AudioEvent;

/// The one character class, behind players, raiders, colonists and the figure in the menus. Every peer has a copy and
/// runs the same code. One copy drives the character, a player's on its own client and any other on the server; it
/// makes the decisions and sends commands, and the server's fields and calls then bring all the copies along.
///
/// Each titled group below is implemented in a file of its own.
class Human : public NetworkComponent, public Highlightable, public ILootProcessor {
public:
    static constexpr int executionHealthReward = 30;
    static constexpr int maxExplosivesCount = 4;
    /// The farthest, in metres along the ground, that an aimed throw is sent.
    static constexpr float longestAimedThrow = 18;
    static constexpr int maxConsumableCount = 4;

    // Parts, wired by `BuildHuman`

    HumanData humanData;
    Ref<CharacterCollider> characterController;
    Ref<Collider> triggerCollider;
    Ref<Collider> lockOnTargetCollider;
    Ref<Animator> animator;
    /// Gone in offline play.
    Ref<NetworkAnimator> networkAnimator;
    Ref<Blood> blood;
    Ref<ExecutionWords> executionWords;
    Ref<AudioSource> audioSource;
    std::shared_ptr<const AudioEvent> pickupAudio, equippedGunAudio, holsteredGunAudio, equippedArmorAudio, hitAudio,
        hitWithArmorAudio, healAudio, executeAudio, fallAudio, throwAudio, lootAudio;

    // What the server decides. The order is the wire's.

    SyncedList<ExplosiveData> explosives{this};
    SyncedList<ConsumableData> consumables{this};
    Synced<std::string> skin{this};
    Synced<bool> isDead{this, &Human::SetIsDead};
    Synced<bool> isDowned{this, &Human::SetIsDowned};
    Synced<bool> isRevived{this, &Human::SetIsRevived};
    Synced<bool> isInvincible{this};
    Synced<bool> stealthActive{this, &Human::ToggleStealth};
    Synced<Holsters> equippedHolster{this, &Human::SetEquppiedHolster};
    Synced<GunData> gunDataRightShoulder{this, &Human::SetGunDataRightShoulder};
    Synced<GunData> gunDataLeftShoulder{this, &Human::SetGunDataLeftShoulder};
    Synced<GunData> gunDataRightHip{this, &Human::SetGunDataRightHip};
    Synced<ArmorData> armorData{this, &Human::SetArmorData};
    /// How a client learns of `companion`.
    Synced<NetRef<Human>> companionLink{this};

    // Calls. The order is the wire's.

    COMMAND(CmdSetEquippedHolster, Sender::Owner, Holsters newEquippedItemSlot);
    COMMAND(CmdPickupGun, Sender::Owner, Ref<Object> gunObj, Holsters holster);
    COMMAND(CmdPickupExplosive, Sender::Owner, Ref<Object> explosiveObj);
    COMMAND(CmdAddExplosive, Sender::Owner, const ExplosiveData& newExplosiveData);
    COMMAND(CmdDropExplosive, Sender::Owner, const ExplosiveData& explosiveData);
    COMMAND(CmdPickupArmor, Sender::Owner, Ref<Object> armorObj);
    COMMAND(CmdDropArmor, Sender::Owner, const ArmorData& droppedArmorData);
    COMMAND(CmdPickupConsumable, Sender::Owner, Ref<Object> consumableObj);
    COMMAND(CmdAddConsumable, Sender::Owner, const ConsumableData& newConsumableData);
    COMMAND(CmdDropConsumable, Sender::Owner, const ConsumableData& consumableData);
    COMMAND(CmdUpdateGunMagazine, Sender::Owner, const SharedMagazine& newMagazine, Holsters holster);
    COMMAND(CmdShootEquippedGun, Sender::Owner);
    COMMAND(CmdSetInvincibility, Sender::Owner, bool newIsInvincible);
    /// `aim` is where the thrower means it to land; zero for a throw straight ahead.
    COMMAND(CmdThrowExplosive, Sender::Owner, Vec3 aim);
    COMMAND(CmdUseConsumable, Sender::Owner);
    /// Any client may send these two, but the server takes them only in the name of the sender's own character, and no
    /// larger than that one's guns can hit.
    COMMAND(CmdTakeDamage, Sender::Any, int damage, Vec3 hitPos, DamageType damageType, Ref<NetworkIdentity> attacker);
    COMMAND(CmdGaveDamage, Sender::Any, int damage);
    COMMAND(CmdDeath, Sender::Owner, LootValues lootValues);
    COMMAND(CmdDowned, Sender::Owner, bool downed);
    COMMAND(CmdRevived, Sender::Owner);
    COMMAND(CmdExecuted, Sender::Any, bool bleed);
    COMMAND(CmdSetLoadout, Sender::Owner, Loadout newLoadout);
    CLIENT_CALL(RpcShootEquippedGun, Audience::All);
    CLIENT_CALL(RpcThrowExplosive, Audience::All, Ref<Object> explosiveObj, Ref<Human> owner, Vec3 velocity);
    CLIENT_CALL(RpcTakeDamage, Audience::AllButOwner, int damage, Vec3 hitPos, DamageType damageType);
    CLIENT_CALL(RpcExecuted, Audience::AllButOwner, bool bleed);
    TARGET_CALL(TargetTakeDamage, int damage, Vec3 hitPos, DamageType damageType, Ref<NetworkIdentity> attacker);
    TARGET_CALL(TargetGaveDamage, int damage);
    TARGET_CALL(TargetExecuted, bool bleed);
    /// Tells a remote server whom a player aims at, so that the player's companion joins in.
    COMMAND(CmdSetTarget, Sender::Owner, Ref<Human> newTarget);

    // Core

    bool isPlayer = false;
    HumanStats stats;
    /// Whom this character aims at.
    Ref<Human> target;

    void OnCreate() override;
    void OnClientStart() override;
    void OnLateFrame() override;
    void SetHightlight(bool active) override;

    /// Whether this copy drives the character.
    bool HasAuthority() const { return isPlayer ? IsLocalPlayer() : IsServer(); }
    /// The controller is the character itself, as its subclass.
    void SetHumanController(IHumanController* controller) { humanController = controller; }
    bool HasHumanController() const { return humanController != nullptr; }
    const HumanStats& GetStats() const { return stats; }
    Vec3 Position() const { return GetObject().Position(); }

    // Companion

    Ref<AIHuman> companion;

    void SetCompanion(AIHuman& newCompanion);
    void RemoveCompanion();
    virtual void OnCompanionSet() {}
    /// `attacker` may be null.
    virtual void OnCompanionDamaged(Human* /*attacker*/) {}

    // Match, on the server

    /// Spawns an object into this character's match.
    void NetworkSpawn(Object& spawnObject);
    void NetworkDestroy(Object& destoryObject);

    // Body

    Body body;
    /// True once the skin has been built.
    bool isInitialized = false;
    /// While set, the character turns toward it.
    std::optional<Quat> targetRotation;
    float rotationSpeed = 8;
    float movementSpeed = 1;

    void CreateSkin();
    /// Reaches every copy. False, and nothing happens, on one that does not drive the character.
    bool SetAnimationTrigger(AnimatorId triggerId);
    /// Sideways and forward, each -1 to 1. The animation then moves the character.
    void SetMovement(float x, float y);
    void SetTargetRotation(std::optional<Quat> rotation) { targetRotation = rotation; }
    void SetRotation(Quat rotation) { GetObject().SetRotation(rotation); }
    void RotateTowardsPosition(Vec3 pos);

    // Health

    /// The chance that a fatal hit downs the character instead of killing it.
    float downChance = 0;
    /// The chance that the gun in hand falls when the character does.
    float gunDropChance = 0;
    /// What went into the backpack at death, until a revive.
    LootValues leftBehind;

    bool IsIncapacitated() const { return isDowned || isDead; }
    bool IsExecutable() const { return isDowned && !isDead; }

    void TakeDamage(bool owner, int damage, Vec3 hitPos, DamageType damageType, Human* attacker);
    /// On this copy only.
    void HealDamage(int healAmount);
    void GaveDamage(int damage);
    /// The most that one shot of a gun in this character's holsters can do to one character, as the records say.
    int LargestHit() const;
    /// Brings the character back from being downed, or dead.
    void HandleRevive(int reviveHealth);

    /// False without a target. `onExecution` runs at the killing blow, if the target is still there to take it.
    bool ExecuteDownedTarget(Human* executionTarget, Callback<> onExecution, Callback<> onExecutionDone);
    void Execute() { CmdExecuted(true); }
    /// Runs once if this character bleeds out before anybody executes it.
    void SetOnExecutableTimeout(Callback<> callback) { onExecutableTimeout = std::move(callback); }
    Object& GetExecutionPosition() const { return body.head ? *body.head : GetObject(); }
    void SetCollisionActive(bool isActive);

    // Guns

    HolsteredGuns holsteredGuns;
    /// What is in this copy's hand, which follows `equippedHolster` as fast as the animation lets it.
    Ref<Gun> equippedGun;
    /// The holster that `ToggleEquipActiveGun` draws from.
    Holsters activeHolster = Holsters::None;
    /// A gun is being drawn, put away or switched.
    bool equipping = false;

    void ToggleEquipActiveGun();
    void SetEquippedHolster(Holsters newHolster) { CmdSetEquippedHolster(newHolster); }
    /// Draws that holster's gun, or puts it away when it is the one in hand.
    void EquipGunAtHolster(Holsters holster);
    void SwitchToNextGun();

    bool HasGun() const;
    /// The empty record for a holster that takes no gun.
    GunData GetGunData(Holsters holster) const;
    /// Where a gun from the ground would go; `None` when nowhere.
    Holsters GetGunPickupHolster(const Gun& gun) const;
    Holsters GetLongGunPickupHolster() const;
    Object* GetTransformForHolster(Holsters holster) const;
    bool AddGun(Gun& gun);

    // Shooting

    void UseEquippedGun();
    /// False without a gun or a magazine for it, and while the last reload is still on its way.
    bool ReloadEquippedGun();
    /// Zero without a target.
    Vec3 GetTargetPos() const;
    /// From the muzzle, on the ground plane.
    Vec3 GetShootingTargetDir(const Object& targetObject) const;

    void AddMagazineToInventory(SharedMagazine magazine) { magazines.Add(std::move(magazine)); }
    void AddMagazinesToInventory(const Magazines& newMagazines);
    SharedMagazine GetMagazineOfType(AmmoType ammoType) { return magazines.Take(ammoType); }
    bool HasAmmoForType(AmmoType ammoType) const { return magazines.HasAmmo(ammoType); }
    bool HasMagForEquippedGun() const;
    int GetMagazineCountOfType(AmmoType ammoType) const { return magazines.Count(ammoType); }
    Magazines GetAllMagazines() const { return magazines.All(); }

    // Armor

    Ref<Armor> equippedArmor;

    bool HasArmorEquipped() const { return static_cast<bool>(equippedArmor); }
    /// Only a higher tier is worth picking up.
    bool IsValidArmorPickup(const Armor& armor) const;
    bool AddArmor(Armor& armor);

    // Items. The first of each list is the next to be used, and a pickup replaces the last when the list is full.

    bool usingExplosive = false;

    /// False when the item is refused. It changes hands only once the server has agreed.
    bool PickupItem(Item* item);
    void UseExplosive();
    void UseConsumable();
    /// Where a throw released now is meant to land: the feet of the one fought, when that one is ahead and within
    /// `longestAimedThrow`. Zero for the plain throw straight ahead.
    virtual Vec3 ThrowAim() const;

    bool HasExplosive() const { return !explosives.empty(); }
    bool ExplosiveSlotsFull() const final { return std::ssize(explosives) >= maxExplosivesCount; }
    ExplosiveData GetNextExplosive() const { return HasExplosive() ? explosives.Items().front() : ExplosiveData{}; }
    ExplosiveData GetLastExplosive() const { return HasExplosive() ? explosives.Items().back() : ExplosiveData{}; }
    bool HasConsumable() const { return !consumables.empty(); }
    bool ConsumableSlotsFull() const final { return std::ssize(consumables) >= maxConsumableCount; }
    ConsumableData GetNextConsumable() const {
        return HasConsumable() ? consumables.Items().front() : ConsumableData{};
    }
    ConsumableData GetLastConsumable() const { return HasConsumable() ? consumables.Items().back() : ConsumableData{}; }

    void SetLoadout(const Loadout& loadout);
    /// With special 0.
    Loadout GetLoadout() const;

    // Looting

    /// Looted in this raid, and known only to the driving copy.
    int weaponResources = 0;
    int colonyResources = 0;
    /// On the server: what this character has been seen to take from containers in this raid, less what it has left in
    /// backpacks. A client's word on what it leaves at death is held to these.
    int takenWeaponResources = 0;
    int takenColonyResources = 0;
    bool isLooting = false;

    /// Ignored while the character is looting already.
    void StartLooting(Loot& loot, Callback<> onEnd);
    /// Ends it at once, callback and all.
    void CancelLooting();

    void LootWeaponResources(int newWeaponResources) override;
    void LootColonyResources(int newColonyResources) override;
    void LootMagazines(const Magazines& newMagazines) override { AddMagazinesToInventory(newMagazines); }
    void LootConsumable(const ConsumableData& consumableData) override { CmdAddConsumable(consumableData); }
    void LootExplosive(const ExplosiveData& explosiveData) override { CmdAddExplosive(explosiveData); }

protected:
    // The change hooks that dress a character. The figure in the menus runs them itself.

    void SetGunDataRightShoulder(const GunData& oldGunData, const GunData& newGunData);
    void SetGunDataLeftShoulder(const GunData& oldGunData, const GunData& newGunData);
    void SetGunDataRightHip(const GunData& oldGunData, const GunData& newGunData);
    void SetArmorData(const ArmorData& oldArmorData, const ArmorData& newArmorData);

    void PlayOneShot(const std::shared_ptr<const AudioEvent>& sound) const;
    /// On the driving copy, which knows it a round trip before the flags say so.
    bool HasFallen() const { return condition != Condition::Standing; }

private:
    /// The owner's own verdict, which the flags confirm only after a round trip.
    enum class Condition { Standing, Down, Dead };

    /// A gun's template that is being loaded for a holster. A later record makes it out of date.
    struct GunOrder {
        int number = 0;
        GunData gunData;
    };

    // Core
    /// The controller, or one that ignores everything.
    IHumanController& Controller() const;
    void ExplosivesUpdated() { Controller().OnExplosivesUpdated(explosives.Items()); }
    void ConsumablesUpdated() { Controller().OnConsumablesUpdated(consumables.Items()); }
    void ReportTarget();

    // Companion
    void AdoptLinkedCompanion();
    /// Keeps the companion out of the way of a leader who moves sideways by `x`.
    void SetCompanionSide(float x);
    void TellCompanionOfRevival();

    // Match
    /// Spawns an object into the match whose partition it is in, or destroys it when that match is over.
    static void NetworkSpawnOrphan(Object& spawnObject);

    // Body
    /// Runs `step` now or, before the skin is built, right after that.
    void WhenInitialized(std::function<void()> step);
    void OnRootCreated(Object* root);
    void OnSkinCreated(Object* skinObject);
    void SetCharacterValues();
    void OptimizeHierarchy();
    void SetOutline();
    void AddHighlight();
    void ToggleStealth(bool oldActive, bool newActive);

    // Health
    int GetAdjustedDamage(int damage) const;
    void HandleDamage(int damage, DamageType damageType, Human* attacker);
    void SetAnimationForDamageType(DamageType damageType);
    void HandleDowned(DamageType damageType);
    void HandleDeath(bool animate);
    void Executed(bool owner, bool bleed);
    void SetConsumableLayerWeight(float weight);
    LootValues TakeLootForBackpack();
    void LeaveBackpack(LootValues lootValues, Vec3 position);
    Routine BleedOut();
    Routine KnockDownCooldown();
    Routine RunExecution(Ref<Human> executionTarget, Callback<> onExecution, Callback<> onExecutionDone);
    void SetIsDead(bool oldIsDead, bool newIsDead);
    void SetIsDowned(bool oldIsDowned, bool newIsDowned);
    void SetIsRevived(bool oldIsRevived, bool newIsRevived);

    // Guns
    /// Null for a holster that takes no gun.
    Synced<GunData>* GunRecord(Holsters holster);
    void FollowGunRecord(Holsters holster, const GunData& oldGunData, const GunData& newGunData);
    void UpdateGun(Holsters holster, const GunData& newGunData);
    void SpawnGun(Holsters holster, const GunData& gunData);
    void DiscardGun(Holsters holster);
    void PickupGun(Gun& gun, Holsters holster);
    void GunDropped(Holsters holster);
    void SetNextActiveHolster();
    void SetEquppiedHolster(Holsters oldHolster, Holsters newHolster);
    void FollowEquippedHolster(Holsters holster);
    void StartEquipGun(Gun* gun);
    void SwitchEquippedGun(Gun& newGun);
    void EquipGun(Gun& gun, bool animate);
    void SetEquippedGun(Gun& gun);
    void ApplyEquippedGunStats();
    void HolsterEquippedGun();
    void PutInHolster(Gun& gun);
    void SetGunEquipAnimation(GunType gunType, bool equipped, bool withTrigger);
    void WeaponInHand();
    void WeaponInHolster();
    void FinishEquipping();
    /// Puts the right gun in the hand of a remote copy whose animation event is not going to come.
    void CatchUpHands();
    void DropEqippedGun();
    void DropGunForHolster(Holsters holster, bool swapping);
    void DropGun(const GunData& gunData);

    // Shooting
    void FireEquippedGun();

    // Armor
    void SpawnArmor(const ArmorData& newArmorData);
    void PickupArmor(Armor& armor);

    // Items
    bool AddItemToInventory(Item& item);
    bool AddExplosive(Explosive& explosive);
    bool AddConsumable(Consumable& consumable);
    void GrenadeInHand();
    void DropItem(const IHasPrefabName& item);
    /// Makes a world item in front of the character, lets `prepare` dress it, spawns it and tosses it.
    void Drop(const std::string& prefabName, std::string_view error, std::function<void(Object&)> prepare = {});
    void AddDropVelocity(Object& obj) const;
    template <class Data>
    void AddToSlots(SyncedList<Data>& slots, int slotCount, const Data& item);

    // Looting
    Routine RunLooting();
    void LootCleanup();
    void LootEnd();

    IHumanController* humanController = nullptr;
    Ref<Human> reportedTarget;
    Ref<Highlight> highlight;
    std::vector<std::function<void()>> awaitingSkin;
    bool skinFailed = false;

    Condition condition = Condition::Standing;
    bool wasExecuted = false;
    Callback<> onExecutableTimeout;
    RoutineHandle executableRoutine;

    std::array<GunOrder, gunHolsters.size()> gunOrders;
    Ref<Gun> gunToSwitch;
    /// `equippedHolster` changed at a moment when the hands could not follow.
    bool holsterOutOfDate = false;
    float secondsEquipping = 0;
    Holsters reloadingHolster = Holsters::None;
    MagazineStore magazines;
    int armorOrder = 0;

    RoutineHandle lootRoutine;
    Ref<Loot> currentLoot;
    Callback<> onLootEnd;
};

/// Gives the object of a new `human` all that a character needs. `tuning` names a file of content/tuning/humans.
void BuildHuman(Human& human, std::string_view tuning);
/// Only the animator, the sounds and the tuning: enough for a figure that just stands and is looked at.
void BuildFigure(Human& human, std::string_view tuning);
/// The shared assets that characters load by key.
void RegisterHumanAssets(Catalogue& catalogue);

} // namespace ironhold
