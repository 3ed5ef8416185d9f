// Items that nobody crafted: what raiders carry, and what colonists take along and bring back.

#include "core/startup/GameManager.h"
#include "engine/base/Random.h"
#include "items/inventory/InventoryManager.h"
#include "items/progression/XPManager.h"

namespace ironhold {
namespace {

/// Online, raiders are not matched to any one player.
constexpr int onlineRaiderLevel = 100;
// Compared against one random value per raider, so about half of them wear armor.
constexpr float unarmoredChance = 0.5f;
constexpr int maxRandomExplosives = 2;
constexpr int maxRandomConsumables = 1;
constexpr int maxRandomMagazines = 2;
constexpr int colonistMagazines = 3;
constexpr int tutorialRaiderMagazines = 2;

// Both ends can be rolled: GetRandomResources adds one to the maximum before it passes it on as
// the bound.
constexpr int minSupplies = 150;
constexpr int maxSupplies = 299;
constexpr int maxWeight = 100;

// `max` itself can come up, which is what the added one is for: UpTo(2) gives 0, 1 or 2.
int UpTo(int max) {
    return Random::Range(0, max + 1);
}

// Falls back to the default record when nothing is unlocked, because an empty list has nothing to
// pick from.
template <class Data>
Data RandomItem(const InventoryManager& inventory, int level) {
    const auto kinds = inventory.GetKindsForLevel<Data>(level);
    return kinds.empty() ? Data{} : Random::Pick(kinds)->CreateCraftedItem();
}

template <class Data>
std::vector<Data> RandomItems(const InventoryManager& inventory, int level, int maxCount) {
    // The count is drawn once, before the first item. Each item is then an independent pick, so
    // the same kind can appear twice. Testing for unlocked kinds first keeps empty records out of
    // the list.
    std::vector<Data> items;
    if (!inventory.GetKindsForLevel<Data>(level).empty())
        for (int count = UpTo(maxCount); count > 0; --count)
            items.push_back(RandomItem<Data>(inventory, level));
    return items;
}

/// Full magazines for each gun, as many as `drawCount` says each time.
template <class DrawCount>
Magazines MagazinesFor(const InventoryManager& inventory, std::span<const GunData> guns, DrawCount drawCount) {
    Magazines magazines;
    // An empty gun slot is skipped before the lookup, which would otherwise log an error for it.
    // `drawCount` runs once for each gun that is found, so two guns may get different numbers.
    for (const GunData& gun : guns)
        if (const GunKind* kind = gun.IsValid() ? inventory.GetInventoryGun(gun) : nullptr)
            for (int count = drawCount(); count > 0; --count)
                magazines.push_back(kind->CreateMagazine());
    return magazines;
}

/// Puts a random item of one category into the armory, if there is room and any is unlocked.
template <class Data>
std::optional<IHasPrefabName> Deliver(InventoryManager& inventory) {
    // A full category ends here, before anything is rolled.
    if (!inventory.HasArmorySlots<Data>())
        return std::nullopt;
    const Data item = RandomItem<Data>(inventory, XPManager::GetLevel());
    // When nothing is unlocked the item is the empty record, which AddToInventory refuses, so that
    // case ends as nullopt too.
    return inventory.AddToInventory(item) ? std::optional<IHasPrefabName>{item} : std::nullopt;
}

// `minWeight` is the lowest weight at which this category is tried first. The plain function
// pointer lets instances of one template for different records share a table.
struct Delivery {
    int minWeight;
    std::optional<IHasPrefabName> (*deliver)(InventoryManager&);
};

// Rows must stay in descending order of `minWeight`, with 0 last, because the search stops at the
// first row that the weight reaches. Of the 101 weights from 0 to 100, guns get 9, armor 12,
// explosives 40 and consumables 40. The order is also the order of fallback.
constexpr std::array<Delivery, 4> deliveries{{
    {92, Deliver<GunData>},
    {80, Deliver<ArmorData>},
    {40, Deliver<ExplosiveData>},
    {0, Deliver<ConsumableData>},
}};

} // namespace

std::vector<GunKind*> InventoryManager::GetInventoryGunsOfTypeForLevel(GunType type, int level) const {
    std::vector<GunKind*> kinds = GetInventoryGunsForLevel(level);
    // Only pointers in this fresh list are dropped; the kinds themselves stay in the inventory.
    std::erase_if(kinds, [type](const GunKind* kind) { return kind->GetStats().gunType != type; });
    return kinds;
}

// Unlike GetRandomGunOfType, this adds neither a magazine nor upgrade tiers to what
// CreateCraftedItem returns.
GunData InventoryManager::GetRandomGun(int level) const {
    const auto gun = RandomItem<GunData>(*this, level);
    return gun.IsValid() ? gun : GunData::GetEmpty();
}

GunData InventoryManager::GetRandomGunOfType(GunType type, int level) const {
    const std::vector<GunKind*> kinds = GetInventoryGunsOfTypeForLevel(type, level);
    if (kinds.empty())
        return GunData::GetEmpty();
    // The pick is dereferenced at once, so the empty list has to be dealt with above.
    const GunKind& kind = *Random::Pick(kinds);
    GunData gun = kind.CreateCraftedItem();
    gun.sightTier = Random::Range(0, kind.gunUpgrades->maxSightTier - 1);
    gun.stockTier = Random::Range(0, kind.gunUpgrades->maxStockTier - 1);
    gun.magazine = kind.CreateMagazine();
    return gun;
}

ArmorData InventoryManager::GetRandomArmor(int level) const {
    return RandomItem<ArmorData>(*this, level);
}

ExplosiveData InventoryManager::GetRandomExplosive(int level) const {
    return RandomItem<ExplosiveData>(*this, level);
}

ConsumableData InventoryManager::GetRandomConsumable(int level) const {
    return RandomItem<ConsumableData>(*this, level);
}

std::vector<ExplosiveData> InventoryManager::GetRandomExplosives(int level) const {
    return RandomItems<ExplosiveData>(*this, level, maxRandomExplosives);
}

std::vector<ConsumableData> InventoryManager::GetRandomConsumables(int level) const {
    return RandomItems<ConsumableData>(*this, level, maxRandomConsumables);
}

Magazines InventoryManager::GetRandomMagazines(std::span<const GunData> guns) const {
    return MagazinesFor(*this, guns, [] { return UpTo(maxRandomMagazines); });
}

Magazines InventoryManager::GetThreeMagazines(std::span<const GunData> guns) const {
    return MagazinesFor(*this, guns, [] { return colonistMagazines; });
}

Loadout InventoryManager::BuildRaiderLoadout() const {
    // Without an XPManager the offline level is 0, which leaves only kinds that unlock at 0 or
    // below.
    const int level = GameManager::IsOnline() ? onlineRaiderLevel : XPManager::GetLevel();
    Loadout loadout;
    loadout.gunDataRightShoulder = GetRandomGunOfType(GunType::LongGun, level);
    loadout.gunDataRightHip = GetRandomGunOfType(GunType::Handgun, level);
    // Otherwise the armor stays the default, empty record.
    if (Random::Value() > unarmoredChance)
        loadout.armorData = GetRandomArmor(level);
    loadout.explosives = GetRandomExplosives(level);
    loadout.consumables = GetRandomConsumables(level);
    // This has to follow both guns, since it reads them from the loadout. These are spares, 0 to 2
    // for each gun, besides the magazine already in it.
    loadout.magazines = GetRandomMagazines(loadout.Guns());
    return loadout;
}

Loadout InventoryManager::BuildTutorialLoadout() const {
    Loadout loadout;
    // The magazines fit whichever gun kind comes first in the list, so the order of the kinds
    // matters here. An empty list gives an empty loadout.
    if (!inventoryData.gunItems.empty())
        for (int i = 0; i < tutorialRaiderMagazines; ++i)
            loadout.AddMagazines(inventoryData.gunItems.front()->CreateMagazine());
    return loadout;
}

Loadout InventoryManager::BuildColonistLoadout(Loadout colonistLoadout) const {
    // The magazines are newly created, not taken from the armory's pools. A colonist with two guns
    // gets six.
    colonistLoadout.SetMagazines(GetThreeMagazines(colonistLoadout.Guns()));
    return colonistLoadout;
}

void InventoryManager::GetRandomResources(int& weaponResources, int& colonyResources) {
    // Two separate rolls, each from 150 to 299. They overwrite what the caller passed in, and the
    // same amounts are then added to the balances.
    weaponResources = Random::Range(minSupplies, maxSupplies + 1);
    colonyResources = Random::Range(minSupplies, maxSupplies + 1);
    AddWeaponResources(weaponResources);
    AddColonyResources(colonyResources);
}

std::optional<IHasPrefabName> InventoryManager::GetRandomItem() {
    // The room check comes first, so no weight is rolled for a full armory.
    return HasOpenArmorySlot() ? RandomItemForWeight(UpTo(maxWeight)) : std::nullopt;
}

std::optional<IHasPrefabName> InventoryManager::RandomItemForWeight(int weight) {
    std::size_t first = 0;
    // The bound stops the search at the last row whatever the weight. For 85, the gun row asks for
    // 92 and is passed over, and the armor row asks for 80 and is taken.
    while (first + 1 < deliveries.size() && weight < deliveries[first].minWeight)
        ++first;
    // Each category gets one try, wrapping round from the end of the table. Starting at armor, the
    // order is armor, explosives, consumables, guns. A category that is full or has nothing
    // unlocked passes the turn on.
    for (std::size_t tried = 0; tried < deliveries.size(); ++tried)
        if (auto item = deliveries[(first + tried) % deliveries.size()].deliver(*this))
            return item;
    return std::nullopt;
}

} // namespace ironhold
