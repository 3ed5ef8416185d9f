#pragma once

#include "core/save/ISaveable.h"
#include "core/util/Extensions.h"
#include "core/util/Singleton.h"
#include "items/inventory/InventoryData.h"

#include <optional>
#include <span>

namespace ironhold {

/// Everything that the player owns: the two balances, the armory, and the loadout. It outlives scene changes.
///
/// The four categories (guns, armor, explosives, consumables) behave alike, so each operation is a template over the
/// category's record, with a name of its own for each category.
class InventoryManager : public Singleton<InventoryManager>, public ISaveable<InventoryData> {
public:
    using InventoryGun = GunKind;
    using InventoryArmor = ArmorKind;
    using InventoryExplosive = ExplosiveKind;
    using InventoryConsumable = ConsumableKind;

    /// Starts with what content/tuning/Inventory.json gives a new player.
    InventoryManager();

    InventoryData inventoryData;

    /// Kinds are matched by position. No event is raised.
    InventoryData& Load(const InventoryData& loaded) override;

    static Event<>& OnResourcesUpdated();
    static Event<>& OnLoadoutUpdated();
    static void LoadoutUpdated() { OnLoadoutUpdated().Raise(); }

    // Resources. Every change raises `OnResourcesUpdated`; spending more than there is changes nothing.

    static int GetBalance(ResourceType type);
    static bool HasResources(ResourceType type, int count);
    static bool SpendResources(ResourceType type, int count);
    static void AddResources(ResourceType type, int count);
    /// Pays both resources for reaching `level`, and returns how much of each.
    static int AddLevelReward(int level);

    static int WeaponResources() { return GetBalance(ResourceType::Weapon); }
    static int ColonyResources() { return GetBalance(ResourceType::Colony); }
    static bool HasWeaponResources(int count) { return HasResources(ResourceType::Weapon, count); }
    static bool HasColonyResources(int count) { return HasResources(ResourceType::Colony, count); }
    static bool SpendWeaponResources(int count) { return SpendResources(ResourceType::Weapon, count); }
    static bool SpendColonyResources(int count) { return SpendResources(ResourceType::Colony, count); }
    static void AddWeaponResources(int count) { AddResources(ResourceType::Weapon, count); }
    static void AddColonyResources(int count) { AddResources(ResourceType::Colony, count); }

    // Kinds. A `Get` that finds none logs an error and returns null.

    template <class Data>
    const Kinds<KindOf<Data>>& GetKinds() const {
        return inventoryData.*Category<Data>::kinds;
    }
    /// Null, without an error, when there is no such kind.
    template <class Data>
    KindOf<Data>* FindKind(std::string_view prefabName) const {
        for (const auto& kind : GetKinds<Data>())
            if (kind->GetStats().prefabName == prefabName)
                return kind.get();
        return nullptr;
    }
    template <class Data>
    KindOf<Data>* GetKind(std::string_view prefabName) const {
        KindOf<Data>* kind = FindKind<Data>(prefabName);
        if (!kind)
            Log::Error("Unable to find inventory {} by name", Category<Data>::name);
        return kind;
    }

    const Kinds<GunKind>& GetInventoryGuns() const { return GetKinds<GunData>(); }
    const Kinds<ArmorKind>& GetInventoryArmor() const { return GetKinds<ArmorData>(); }
    const Kinds<ExplosiveKind>& GetInventoryExplosives() const { return GetKinds<ExplosiveData>(); }
    const Kinds<ConsumableKind>& GetInventoryConsumables() const { return GetKinds<ConsumableData>(); }
    GunKind* GetInventoryGunByName(std::string_view name) const { return GetKind<GunData>(name); }
    ArmorKind* GetInventoryArmorByName(std::string_view name) const { return GetKind<ArmorData>(name); }
    ExplosiveKind* GetInventoryExplosiveByName(std::string_view name) const { return GetKind<ExplosiveData>(name); }
    ConsumableKind* GetInventoryConsumableByName(std::string_view name) const { return GetKind<ConsumableData>(name); }
    GunKind* GetInventoryGun(const GunData& gun) const { return GetInventoryGunByName(gun.prefabName); }
    /// The kind that keeps the magazines of `ammoType`.
    GunKind* GetInventoryGunByAmmoType(AmmoType ammoType) const;

    /// The model name itself when the kind is unknown.
    static std::string GetConsumableName(const ConsumableData& consumable);
    static std::string GetExplosiveName(const ExplosiveData& explosive);

    // The armory

    template <class Data>
    std::vector<Data> GetArmory() const {
        std::vector<Data> items;
        for (const auto& kind : GetKinds<Data>())
            items.insert(items.end(), kind->craftedItems.begin(), kind->craftedItems.end());
        return items;
    }
    template <class Data>
    int GetCraftedCount() const {
        int count = 0;
        for (const auto& kind : GetKinds<Data>())
            count += kind->GetCraftedCount();
        return count;
    }
    template <class Data>
    int GetArmorySlots() const {
        return inventoryData.*Category<Data>::slots;
    }
    template <class Data>
    bool HasArmorySlots() const {
        return GetCraftedCount<Data>() < GetArmorySlots<Data>();
    }
    /// False when the record is empty, its category is full or its kind is unknown.
    template <class Data>
    bool AddToInventory(const Data& item) {
        KindOf<Data>* kind = item.IsValid() && HasArmorySlots<Data>() ? GetKind<Data>(item.prefabName) : nullptr;
        if (kind)
            kind->craftedItems.push_back(item);
        return kind != nullptr;
    }
    template <class Data>
    bool RemoveFromArmory(const Data& item) {
        KindOf<Data>* kind = GetKind<Data>(item.prefabName);
        return kind && Extensions::RemoveFirst(kind->craftedItems, item);
    }

    std::vector<GunData> GetArmoryGunsOfType(GunType type) const;
    std::vector<ArmorData> GetArmoryArmor() const { return GetArmory<ArmorData>(); }
    std::vector<ExplosiveData> GetArmoryExplosives() const { return GetArmory<ExplosiveData>(); }
    std::vector<ConsumableData> GetArmoryConsumables() const { return GetArmory<ConsumableData>(); }
    int GetCraftedGunCount() const { return GetCraftedCount<GunData>(); }
    int GetCraftedArmorCount() const { return GetCraftedCount<ArmorData>(); }
    int GetCraftedExplosiveCount() const { return GetCraftedCount<ExplosiveData>(); }
    int GetCraftedConsumableCount() const { return GetCraftedCount<ConsumableData>(); }
    int GetArmoryGunSlots() const { return GetArmorySlots<GunData>(); }
    int GetArmoryArmorSlots() const { return GetArmorySlots<ArmorData>(); }
    int GetArmoryExplosiveSlots() const { return GetArmorySlots<ExplosiveData>(); }
    int GetArmoryConsumableSlots() const { return GetArmorySlots<ConsumableData>(); }
    bool HasArmoryGunSlots() const { return HasArmorySlots<GunData>(); }
    bool HasArmoryArmorSlots() const { return HasArmorySlots<ArmorData>(); }
    bool HasArmoryExplosiveSlots() const { return HasArmorySlots<ExplosiveData>(); }
    bool HasArmoryConsumableSlots() const { return HasArmorySlots<ConsumableData>(); }
    bool HasOpenArmorySlot() const;
    bool AddGunToInventory(const GunData& gun) { return AddToInventory(gun); }
    bool AddArmorToInventory(const ArmorData& armor) { return AddToInventory(armor); }
    bool AddExplosiveToInventory(const ExplosiveData& explosive) { return AddToInventory(explosive); }
    bool AddConsumableToInventory(const ConsumableData& consumable) { return AddToInventory(consumable); }
    bool RemoveGunFromArmory(const GunData& gun) { return RemoveFromArmory(gun); }
    bool RemoveArmorFromArmory(const ArmorData& armor) { return RemoveFromArmory(armor); }

    // The player's loadout. Each operation raises `OnLoadoutUpdated`, also when the armory refuses it. An item moves in
    // only by leaving the armory, and what it replaces takes its slot there.

    const Loadout& GetLoadout() const { return inventoryData.loadout; }
    GunData GetLoadoutGun(Holsters holster) const;
    void SetLoadout(Loadout loadout);
    void SetLoadoutSpecial(int special);
    /// Keeps the special.
    void ClearLoadout();

    void MoveGunToLoadout(GunData armoryGun, Holsters holster);
    void MoveArmorToLoadout(ArmorData armor);
    /// An `index` past the end appends.
    void MoveExplosiveToLoadout(int index, ExplosiveData explosive);
    void MoveConsumableToLoadout(int index, ConsumableData consumable);
    void MoveGunToArmory(Holsters holster);
    void MoveArmorToArmory();
    void MoveExplosiveToArmory(int index);
    void MoveConsumableToArmory(int index);

    /// Into a colonist's loadout, with no event.
    void MoveGunToLoadout(GunData armoryGun, Holsters holster, Loadout& loadout);
    void MoveArmorToLoadout(ArmorData armor, Loadout& loadout);
    void MoveExplosiveToLoadout(int index, ExplosiveData explosive, Loadout& loadout);
    void MoveConsumableToLoadout(int index, ConsumableData consumable, Loadout& loadout);
    /// Out of a colonist's loadout, with no event. What the armory has no room for stays.
    void MoveGunToArmory(Holsters holster, Loadout& loadout);
    void MoveArmorToArmory(Loadout& loadout);
    void MoveExplosiveToArmory(int index, Loadout& loadout);
    void MoveConsumableToArmory(int index, Loadout& loadout);

    // Magazines, between the armory's pools and the player's loadout

    /// Returns the magazine that moved, the pool's fullest, or else an empty one.
    SharedMagazine MoveMagazineOfTypeToLoadout(AmmoType ammoType);
    /// A full pool discards it.
    bool MoveMagazineToArmory(SharedMagazine magazine);
    /// The fullest are the ones kept when the pool overflows.
    void MoveMagazinesOfTypeToArmory(AmmoType ammoType, Magazines magazines);
    bool HasOpenSlotForMagazineInArmory(AmmoType ammoType) const;
    bool HasMagazineInArmory(AmmoType ammoType) const;
    int GetMagazineRefillAmount(const Magazine& magazine) const;
    void RefillLoadoutMagazine(const Magazine& magazine);
    /// Enough for the handgun, two magazines and the first tier of both upgrades.
    bool HasWeaponResourcesForGunCraftTutorial() const;

    // Generated items, drawn from the kinds that are unlocked at a level; the empty record when none is

    template <class Data>
    std::vector<KindOf<Data>*> GetKindsForLevel(int level) const {
        std::vector<KindOf<Data>*> unlocked;
        for (const auto& kind : GetKinds<Data>())
            if (kind->GetUnlockLevel() <= level)
                unlocked.push_back(kind.get());
        return unlocked;
    }

    std::vector<GunKind*> GetInventoryGunsForLevel(int level) const { return GetKindsForLevel<GunData>(level); }
    std::vector<GunKind*> GetInventoryGunsOfTypeForLevel(GunType type, int level) const;
    std::vector<ArmorKind*> GetInventoryArmorForLevel(int level) const { return GetKindsForLevel<ArmorData>(level); }
    std::vector<ExplosiveKind*> GetInventoryExplosivesForLevel(int level) const {
        return GetKindsForLevel<ExplosiveData>(level);
    }
    std::vector<ConsumableKind*> GetInventoryConsumablesForLevel(int level) const {
        return GetKindsForLevel<ConsumableData>(level);
    }
    bool HasInventoryArmorForLevel(int level) const { return !GetInventoryArmorForLevel(level).empty(); }
    bool HasInventoryExplosivesForLevel(int level) const { return !GetInventoryExplosivesForLevel(level).empty(); }
    bool HasInventoryConsumablesForLevel(int level) const { return !GetInventoryConsumablesForLevel(level).empty(); }

    GunData GetRandomGun(int level) const;
    /// Loaded, and with random upgrades.
    GunData GetRandomGunOfType(GunType type, int level) const;
    ArmorData GetRandomArmor(int level) const;
    ExplosiveData GetRandomExplosive(int level) const;
    ConsumableData GetRandomConsumable(int level) const;
    std::vector<ExplosiveData> GetRandomExplosives(int level) const;
    std::vector<ConsumableData> GetRandomConsumables(int level) const;
    Magazines GetRandomMagazines(std::span<const GunData> guns) const;
    Magazines GetThreeMagazines(std::span<const GunData> guns) const;

    Loadout BuildRaiderLoadout() const;
    /// No gun, and two magazines to leave behind.
    Loadout BuildTutorialLoadout() const;
    /// A copy with three fresh magazines for each gun.
    Loadout BuildColonistLoadout(Loadout colonistLoadout) const;

    /// A colonist's supplies. Both add what they roll to the inventory.
    void GetRandomResources(int& weaponResources, int& colonyResources);
    std::optional<IHasPrefabName> GetRandomItem();
    /// `weight`, 0 to 100, picks the category to try first.
    std::optional<IHasPrefabName> RandomItemForWeight(int weight);
};

} // namespace ironhold
