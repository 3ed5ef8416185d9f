/*
 * Finds tuning assets by name and checks the figures of gun upgrades. Items and upgrades go
 * through Tunable, which wraps the authored values in a Remote on the first request and then hands
 * out that same object, so all holders see one set of values. Loot is read straight from its
 * library.
 */
#include "items/inventory/InventoryItem.h"

#include "core/remote/RemoteScriptableObject.h"
#include "engine/base/App.h"

#include <algorithm>

namespace ironhold {
namespace {

/// Gun models have parts for this many tiers above the standard one.
constexpr int highestTier = 3;

template <class T>
constexpr std::string_view folderOf;
template <>
constexpr std::string_view folderOf<GunStats> = "tuning/guns";
template <>
constexpr std::string_view folderOf<ArmorStats> = "tuning/armor";
template <>
constexpr std::string_view folderOf<ConsumableStats> = "tuning/consumables";
template <>
constexpr std::string_view folderOf<ExplosiveStats> = "tuning/explosives";

/// The app's own remote-tunable copy of what `folder` authors under `name`.
template <class Values>
std::shared_ptr<const Values> Tunable(std::string_view folder, std::string_view name) {
    // There is one library for each Values type, and the folder of the first call is the one it
    // keeps. A Values type must therefore stay with a single folder.
    static ContentLibrary<Values> authored{folder};
    // The map is kept by App::Static for each Values type, so equal names in different types do
    // not clash. The transparent comparison lets a string_view be looked up without building a
    // string.
    auto& loaded = App::Static<std::map<std::string, std::shared_ptr<const Values>, std::less<>>>();
    auto found = loaded.find(name);
    if (found == loaded.end())
        found = loaded.emplace(name, std::make_shared<Remote<Values>>(std::string{name}, *authored.Get(name))).first;
    return found->second;
}

void ValidateTiers(const JsonReader& json, std::string_view maxField, int maxTier, std::string_view costField,
                   const std::vector<int>& costs) {
    if (maxTier < 0 || maxTier > highestTier)
        json[maxField].Fail("must be 0 to 3");
    // Extra prices are allowed: a highest tier of 2 accepts {40, 60, 80} but not {40}.
    if (std::ssize(costs) < maxTier)
        json[costField].Fail("needs a price for each tier");
    if (std::ranges::any_of(costs, [](int cost) { return cost < 0; }))
        json[costField].Fail("must not be negative");
}

} // namespace

void InventoryGunUpgrades::Validate(const JsonReader& json) const {
    ValidateTiers(json, "maxStockTier", maxStockTier, "stockTierUpgradeWeaponCost", stockTierUpgradeWeaponCost);
    ValidateTiers(json, "maxSightTier", maxSightTier, "sightTierUpgradeWeaponCost", sightTierUpgradeWeaponCost);
    if (magazineCapacity < 1)
        json["magazineCapacity"].Fail("must be 1 or more");
    if (ammoCraftCost < 0)
        json["ammoCraftCost"].Fail("must not be negative");
    // Widened before multiplying, so the check itself cannot overflow. A round cost of 50000 and a
    // capacity of 30000 make 3000000000, above the int limit of 2147483647.
    // GunKind::GetMagazineCraftAmount takes the same product in int and relies on this.
    if (2 * std::int64_t{ammoCraftCost} * magazineCapacity > std::numeric_limits<int>::max())
        json["ammoCraftCost"].Fail("makes a magazine cost more than any balance can hold");
}

template <class T>
std::shared_ptr<const InventoryItem<T>> ItemTuning::Item(std::string_view prefabName) {
    return Tunable<InventoryItem<T>>(folderOf<T>, prefabName);
}

// T is deduced from the return type, as InventoryGun is InventoryItem<GunStats>. The template's
// body is only in this source file, so another stats type needs a line here and a folder above.
template std::shared_ptr<const InventoryGun> ItemTuning::Item(std::string_view);
template std::shared_ptr<const InventoryArmor> ItemTuning::Item(std::string_view);
template std::shared_ptr<const InventoryConsumable> ItemTuning::Item(std::string_view);
template std::shared_ptr<const InventoryExplosive> ItemTuning::Item(std::string_view);

std::shared_ptr<const InventoryGunUpgrades> ItemTuning::Upgrades(std::string_view prefabName) {
    return Tunable<InventoryGunUpgrades>("tuning/upgrades", std::string{prefabName} + "Upgrades");
}

std::shared_ptr<const LootStats> ItemTuning::Loot(std::string_view prefabName) {
    static ContentLibrary<LootStats> library{"tuning/loot"};
    return library.Get(prefabName);
}

} // namespace ironhold
