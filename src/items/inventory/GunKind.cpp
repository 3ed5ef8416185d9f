/*
 * Runs what is special to guns: upgrades, the pool of spare magazines, and refilling and loading
 * them. Prices come from gunUpgrades and are paid in weapon resources before the gun or magazine
 * changes. Callers pass guns by value or const reference, so ChangeWhereItIs finds the equal gun
 * in craftedItems or in the loadout and changes that one. New magazines pass through the pool on
 * their way to a gun.
 */
#include "items/inventory/GunKind.h"

#include "engine/base/JsonWriter.h"
#include "items/inventory/InventoryManager.h"

namespace ironhold {
namespace {

/// Where a gun and its kind keep the figures of one type of upgrade.
struct UpgradeTrack {
    // Members are reached through pointers to members, as in gun.*track.tier, so that one body of
    // code serves both upgrade types.
    int GunData::*tier;
    int InventoryGunUpgrades::*maxTier;
    std::vector<int> InventoryGunUpgrades::*costs;
};

constexpr UpgradeTrack stock{&GunData::stockTier, &InventoryGunUpgrades::maxStockTier,
                             &InventoryGunUpgrades::stockTierUpgradeWeaponCost};
constexpr UpgradeTrack sight{&GunData::sightTier, &InventoryGunUpgrades::maxSightTier,
                             &InventoryGunUpgrades::sightTierUpgradeWeaponCost};

const UpgradeTrack& TrackOf(GunUpgradeType type) {
    // Every type other than Stock is treated as Sight, so a third type needs a track and a case
    // here.
    return type == GunUpgradeType::Stock ? stock : sight;
}

/// A saved gun may stand at a tier that the prices no longer reach.
int CostAt(const std::vector<int>& costs, std::int64_t index) {
    // The index is 64 bits wide so that a caller can subtract 1 from any int tier without
    // overflow. An index of -1, which tier 0 gives when scrapping, costs 0.
    return index >= 0 && index < std::ssize(costs) ? costs[static_cast<std::size_t>(index)] : 0;
}

Magazine* FindEqual(const Magazines& magazines, const Magazine& wanted) {
    const auto found = std::ranges::find_if(magazines, [&](const auto& magazine) { return *magazine == wanted; });
    return found == magazines.end() ? nullptr : found->get();
}

} // namespace

bool GunKind::Scrap(GunData gun) {
    if (!Extensions::RemoveFirst(craftedItems, gun)) {
        Log::Error("Gun to scrap not found in list");
        return false;
    }
    // The parameter is a copy, so its tiers and magazine can still be priced after the gun has
    // left the list.
    InventoryManager::AddWeaponResources(GetScrapWeaponResources(gun));
    OnCraftedItemsUpdated().Raise();
    return true;
}

// With a craft cost of 100, stock tier 2 at prices {40, 60}, sight tier 0 and 10 rounds at 3 each,
// this gives 50 + 30 + 0 + 30 = 110. Only the price of the last tier reached counts, at index tier
// - 1. The sum is kept in 64 bits and clamped to int at the end.
int GunKind::GetScrapWeaponResources(const GunData& gun) const {
    std::int64_t amount = GetScrapAmount();
    for (const UpgradeTrack& track : {stock, sight})
        amount += GetScrapAmount(CostAt((*gunUpgrades).*track.costs, std::int64_t{gun.*track.tier} - 1));
    if (gun.magazine && gun.magazine->IsValid())
        amount += std::int64_t{gun.magazine->ammoCount} * gunUpgrades->ammoCraftCost;
    return Extensions::Saturate(amount);
}

bool GunKind::HasUpgrade(const GunData& gun, GunUpgradeType type) const {
    return gun.*TrackOf(type).tier < (*gunUpgrades).*TrackOf(type).maxTier;
}

// The current tier is the index of the next price: with prices {40, 60} and a highest tier of 2,
// tier 0 pays 40, tier 1 pays 60 and tier 2 gives 0.
int GunKind::GetNextUpgradeAmount(const GunData& gun, GunUpgradeType type) const {
    return HasUpgrade(gun, type) ? CostAt((*gunUpgrades).*TrackOf(type).costs, gun.*TrackOf(type).tier) : 0;
}

// The price at the highest tier is 0, which a balance of 0 can pay, so HasUpgrade has to be asked
// as well.
bool GunKind::CanUpgrade(const GunData& gun, GunUpgradeType type) const {
    return HasUpgrade(gun, type) && InventoryManager::HasWeaponResources(GetNextUpgradeAmount(gun, type));
}

bool GunKind::UpgradeRef(GunData& gun, GunUpgradeType type) const {
    if (!HasUpgrade(gun, type) || !InventoryManager::SpendWeaponResources(GetNextUpgradeAmount(gun, type)))
        return false;
    ++(gun.*TrackOf(type).tier);
    return true;
}

GunData GunKind::Upgrade(const GunData& gun, GunUpgradeType type) {
    return ChangeWhereItIs(gun, [&](GunData& held) { return UpgradeRef(held, type); });
}

// A round cost of 3 and a capacity of 10 give 2 * 3 * 10 = 60. The product is taken in int;
// InventoryGunUpgrades::Validate reports figures for which it would not fit.
int GunKind::GetMagazineCraftAmount() const {
    return 2 * gunUpgrades->ammoCraftCost * GetMagazineCapacity();
}

bool GunKind::HasMagazineCraftAmount() const {
    return InventoryManager::HasResources(GetResourceType(), GetMagazineCraftAmount());
}

SharedMagazine GunKind::CreateMagazine() const {
    return Magazine::Create(GetStats().ammoType, GetMagazineCapacity(), GetMagazineCapacity());
}

bool GunKind::CraftMagazine() {
    // Room is checked before paying, so a full pool costs the player nothing.
    if (!HasMagazineSlots() || !InventoryManager::SpendWeaponResources(GetMagazineCraftAmount()))
        return false;
    magazines.push_back(CreateMagazine());
    // This is the event of the whole gun category, so its listeners also hear of new magazines.
    OnCraftedItemsUpdated().Raise();
    return true;
}

SharedMagazine GunKind::PopNextMagazine() {
    if (magazines.empty())
        return Magazine::CreateEmpty();
    // Pushes and refills do not keep the pool in order, so it is sorted each time one is taken.
    Magazine::SortMagazines(magazines);
    return Extensions::Dequeue(magazines);
}

void GunKind::AddMagazine(SharedMagazine magazine) {
    if (HasMagazineSlots())
        magazines.push_back(std::move(magazine));
}

// The magazine returned need not be the one just made, since an older one may be just as full.
SharedMagazine GunKind::GetCraftedMagazine() {
    return CraftMagazine() ? PopNextMagazine() : Magazine::CreateEmpty();
}

int GunKind::GetMagazineRefillAmount(const Magazine& magazine) const {
    // A magazine made before the kind's capacity was lowered must not pay the player for each refill.
    const std::int64_t missing = std::max<std::int64_t>(std::int64_t{GetMagazineCapacity()} - magazine.ammoCount, 0);
    // With a capacity of 10, 4 rounds left and a round cost of 3, the price is 3 * 6 = 18.
    return Extensions::Saturate(gunUpgrades->ammoCraftCost * missing);
}

bool GunKind::HasMagazineRefillAmount(const Magazine& magazine) const {
    return InventoryManager::HasResources(GetResourceType(), GetMagazineRefillAmount(magazine));
}

bool GunKind::RefillMagazine(Magazine& magazine) const {
    if (!InventoryManager::SpendWeaponResources(GetMagazineRefillAmount(magazine)))
        return false;
    magazine.ammoCount = magazine.capacity;
    return true;
}

bool GunKind::RefillArmoryMagazine(const Magazine& magazine) {
    // The argument only serves to find the pool's own magazine, and that one is refilled.
    Magazine* pooled = FindEqual(magazines, magazine);
    if (!pooled)
        Log::Error("Magazine not found in crafted magazines");
    return pooled && RefillMagazine(*pooled);
}

bool GunKind::RefillLoadoutMagazine(const Magazine& magazine) const {
    // Listeners to the payment may replace the loadout's list.
    const Magazines carriedMagazines = InventoryManager::Instance()->GetLoadout().magazines;
    // Copying the list copies pointers, so the refill reaches the same magazine that the loadout
    // holds.
    Magazine* carried = FindEqual(carriedMagazines, magazine);
    return carried && RefillMagazine(*carried);
}

GunData GunKind::RefillGunMagazine(const GunData& gun) {
    // The gun that is found must have a magazine, even if an empty one. ReadJson sees to that for
    // the guns in the armory.
    return ChangeWhereItIs(gun, [this](GunData& held) { return RefillMagazine(*held.magazine); });
}

GunData GunKind::MoveMagazineToGun(const GunData& gun) {
    return ChangeWhereItIs(gun, [this](GunData& held) {
        // The magazine is taken inside the change, so nothing leaves the pool when the gun is
        // found nowhere. With an empty pool the gun keeps the magazine it has.
        const SharedMagazine magazine = PopNextMagazine();
        if (magazine->IsValid())
            held.magazine = magazine;
        return magazine->IsValid();
    });
}

GunData GunKind::CraftMagazineForGun(const GunData& gun) {
    // The magazine is paid for before the gun is looked up. If the gun is found nowhere, the new
    // magazine stays in the pool.
    return CraftMagazine() ? MoveMagazineToGun(gun) : gun;
}

// The change returns whether it did anything. It must not add to or remove from craftedItems,
// because the iterator is read again afterwards. When it refuses in the armory, the search goes on
// to the holsters, and the loadout event is raised only for a change made there.
GunData GunKind::ChangeWhereItIs(GunData gun, const std::function<bool(GunData&)>& change) {
    if (const auto stored = std::ranges::find(craftedItems, gun); stored != craftedItems.end() && change(*stored))
        return *stored;
    for (const Holsters holster : gunHolsters) {
        GunData& carried = *InventoryManager::Instance()->inventoryData.loadout.GunAt(holster);
        if (carried != gun)
            continue;
        if (change(carried))
            InventoryManager::LoadoutUpdated();
        return carried;
    }
    return gun;
}

void GunKind::WriteJson(const JsonWriter& json) const {
    Craftable::WriteJson(json);
    // This is the name under which ItemTuning::Upgrades looks the asset up. ReadJson does not read
    // it back.
    json["gunUpgrades"].Write(GetStats().prefabName + "Upgrades");
    json["magazines"].Write(magazines);
}

void GunKind::ReadJson(const JsonReader& json) {
    Craftable::ReadJson(json);
    if (json.Has("magazines"))
        json["magazines"].Read(magazines);
    std::erase_if(magazines, [](const SharedMagazine& magazine) { return !magazine || !magazine->IsValid(); });
    // Later code dereferences a gun's magazine, so a missing one becomes an empty one here.
    for (GunData& gun : craftedItems)
        if (!gun.magazine)
            gun.magazine = Magazine::CreateEmpty();
}

} // namespace ironhold
