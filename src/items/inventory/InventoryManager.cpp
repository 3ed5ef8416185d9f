/*
 * Builds the player's inventory from authored content, lays a loaded save over it, and keeps the
 * balances and the events that report changes. The constructor creates the kinds with their
 * tuning; Load then copies saved lists into those same kinds, so it needs them in place. Spending
 * goes through AddResources with a negative count, which changes the balance and then raises the
 * event. The remaining methods look up kinds, names and armory guns in the same inventoryData.
 */
#include "items/inventory/InventoryManager.h"

#include "engine/base/Content.h"

namespace ironhold {
namespace {

constexpr int rewardPerLevel = 200;

// Held through App::Static, so the static accessors reach the events without a manager instance.
struct InventoryEvents {
    Event<> onResourcesUpdated;
    Event<> onLoadoutUpdated;
};

/// content/tuning/Inventory.json
struct AuthoredInventory {
    // The two figures are the balances before any save is loaded, and the lists hold the prefab
    // names of the kinds to create.
    int weaponResources = 0;
    int colonyResources = 0;
    std::vector<std::string> guns;
    std::vector<std::string> explosives;
    std::vector<std::string> armor;
    std::vector<std::string> consumables;
    FIELDS(weaponResources, colonyResources, guns, explosives, armor, consumables)
};

template <class Kind>
void AddKinds(Kinds<Kind>& kinds, const std::vector<std::string>& names) {
    // The kinds end up in the order of the names, which is the order that TakeLists relies on.
    for (const std::string& name : names) {
        Kind& kind = *kinds.emplace_back(std::make_shared<Kind>());
        kind.inventoryItem = ItemTuning::Item<typename Kind::StatsType>(name);
        // Only GunKind has gunUpgrades, so the line must not be compiled for the other kinds.
        if constexpr (std::is_same_v<Kind, GunKind>)
            kind.gunUpgrades = ItemTuning::Upgrades(name);
    }
}

// Pairs kinds by position and stops at the shorter list: with 5 live kinds and 3 loaded, the last
// 2 keep what they have. Only the lists are copied, because a kind read from a save has no tuning
// and would leave the live one with a null inventoryItem.
template <class Kind>
void TakeLists(const Kinds<Kind>& live, const Kinds<Kind>& loaded) {
    for (std::size_t i = 0; i < std::min(live.size(), loaded.size()); ++i) {
        if (!loaded[i])
            continue;
        live[i]->craftedItems = loaded[i]->craftedItems;
        if constexpr (std::is_same_v<Kind, GunKind>)
            live[i]->magazines = loaded[i]->magazines;
    }
}

/// Null for a type that is no resource.
int* Balance(ResourceType type) {
    InventoryData& data = InventoryManager::Instance()->inventoryData;
    switch (type) {
    case ResourceType::Weapon: return &data.weaponResources;
    case ResourceType::Colony: return &data.colonyResources;
    }
    return nullptr;
}

} // namespace

InventoryManager::InventoryManager() {
    const auto authored = Content::Read<AuthoredInventory>("tuning/Inventory.json");
    inventoryData.weaponResources = authored.weaponResources;
    inventoryData.colonyResources = authored.colonyResources;
    AddKinds(inventoryData.gunItems, authored.guns);
    AddKinds(inventoryData.explosiveItems, authored.explosives);
    AddKinds(inventoryData.armorItems, authored.armor);
    AddKinds(inventoryData.consumableItems, authored.consumables);
}

// Slot counts are taken as they are, while the balances are raised to at least 0. Neither event is
// raised here. The reference returned is to the live data, not to the argument.
InventoryData& InventoryManager::Load(const InventoryData& loaded) {
    for (const auto field : {&InventoryData::weaponResources, &InventoryData::colonyResources,
                             &InventoryData::ArmoryGunSlots, &InventoryData::ArmoryExplosivesSlots,
                             &InventoryData::ArmoryArmorSlots, &InventoryData::ArmoryConsumableSlots})
        inventoryData.*field = loaded.*field;
    // Nothing that the game pays or charges goes below nothing, so a negative balance is a wrapped or altered one.
    inventoryData.weaponResources = std::max(inventoryData.weaponResources, 0);
    inventoryData.colonyResources = std::max(inventoryData.colonyResources, 0);
    TakeLists(inventoryData.gunItems, loaded.gunItems);
    TakeLists(inventoryData.explosiveItems, loaded.explosiveItems);
    TakeLists(inventoryData.armorItems, loaded.armorItems);
    TakeLists(inventoryData.consumableItems, loaded.consumableItems);
    inventoryData.loadout = loaded.loadout;
    return inventoryData;
}

Event<>& InventoryManager::OnResourcesUpdated() {
    return App::Static<InventoryEvents>().onResourcesUpdated;
}

Event<>& InventoryManager::OnLoadoutUpdated() {
    return App::Static<InventoryEvents>().onLoadoutUpdated;
}

int InventoryManager::GetBalance(ResourceType type) {
    const int* balance = Balance(type);
    return balance ? *balance : 0;
}

bool InventoryManager::HasResources(ResourceType type, int count) {
    const int* balance = Balance(type);
    return balance && *balance >= count;
}

bool InventoryManager::SpendResources(ResourceType type, int count) {
    if (!HasResources(type, count))
        return false;
    // Negated in 64 bits, since the lowest int has no positive counterpart. Spending 30 from 100
    // adds -30 and leaves 70. A price of 0 also comes this way and raises the event.
    AddResources(type, Extensions::Saturate(-std::int64_t{count}));
    return true;
}

void InventoryManager::AddResources(ResourceType type, int count) {
    // For an unknown type nothing changes and no event is raised.
    if (int* balance = Balance(type)) {
        *balance = Extensions::SaturatingAdd(*balance, count);
        // Raised after the change, so listeners read the new balance. The sum stops at the int
        // limits: 2147483600 plus 100 gives 2147483647.
        OnResourcesUpdated().Raise();
    }
}

// Level 5 adds 5 * 200 = 1000 to each of the two balances. The return value is the amount for one
// of them, not the sum.
int InventoryManager::AddLevelReward(int level) {
    const int reward = level * rewardPerLevel;
    AddWeaponResources(reward);
    AddColonyResources(reward);
    return reward;
}

// The first kind in list order wins if several share an ammo type. The inventory keeps ownership
// of the kind, and callers must expect null.
GunKind* InventoryManager::GetInventoryGunByAmmoType(AmmoType ammoType) const {
    for (const auto& kind : inventoryData.gunItems)
        if (kind->GetStats().ammoType == ammoType)
            return kind.get();
    Log::Error("Unable to find inventory gun by ammo type");
    return nullptr;
}

std::string InventoryManager::GetConsumableName(const ConsumableData& consumable) {
    const ConsumableKind* kind = Instance()->FindKind<ConsumableData>(consumable.prefabName);
    // An item whose kind is not in the inventory is shown by its prefab name.
    return kind ? kind->GetStats().consumableName : consumable.prefabName;
}

std::string InventoryManager::GetExplosiveName(const ExplosiveData& explosive) {
    const ExplosiveKind* kind = Instance()->FindKind<ExplosiveData>(explosive.prefabName);
    return kind ? kind->GetStats().explosiveName : explosive.prefabName;
}

// The guns are copies, grouped by kind, so changing their tiers does not reach the armory. To
// change one there, pass it to an operation of its GunKind such as Upgrade.
std::vector<GunData> InventoryManager::GetArmoryGunsOfType(GunType type) const {
    std::vector<GunData> guns;
    for (const auto& kind : inventoryData.gunItems)
        if (kind->GetStats().gunType == type)
            guns.insert(guns.end(), kind->craftedItems.begin(), kind->craftedItems.end());
    return guns;
}

// One category with room is enough, so true does not mean that an item of a given category fits.
// For that, ask the category's own check.
bool InventoryManager::HasOpenArmorySlot() const {
    return HasArmoryGunSlots() || HasArmoryArmorSlots() || HasArmoryExplosiveSlots() || HasArmoryConsumableSlots();
}

} // namespace ironhold
