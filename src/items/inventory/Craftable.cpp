/*
 * Crafts and scraps items of the four categories and moves them to and from JSON. Craft pays
 * through InventoryManager, appends a new item to craftedItems and raises the event; Scrap removes
 * an item and refunds part of its cost. The event is shared by a whole category, while each list
 * belongs to one kind. GetStats and the prices read inventoryItem, which ReadJson does not set, so
 * a kind that was only read from a save cannot use them.
 */
#include "items/inventory/Craftable.h"

#include "engine/base/JsonWriter.h"
#include "items/inventory/InventoryManager.h"
#include "items/progression/XPManager.h"
#include "services/Analytics.h"

namespace ironhold {
namespace {

GunData NewItem(const GunStats& stats) {
    return {GetCraftingId(), stats.prefabName, Magazine::CreateEmpty()};
}

ArmorData NewItem(const ArmorStats& stats) {
    return {GetCraftingId(), stats.prefabName};
}

ConsumableData NewItem(const ConsumableStats& stats) {
    return {GetCraftingId(), stats.prefabName, stats.consumableType, stats.healAmount};
}

ExplosiveData NewItem(const ExplosiveStats& stats) {
    return {GetCraftingId(), stats.prefabName, stats.explosiveType};
}

// Data is not used inside. It makes a separate type for each category, so that App::Static gives
// each category its own event.
template <class Data>
struct CategoryEvents {
    Event<> onCraftedItemsUpdated;
};

} // namespace

template <class Stats, class Data>
Event<>& Craftable<Stats, Data>::OnCraftedItemsUpdated() {
    return App::Static<CategoryEvents<Data>>().onCraftedItemsUpdated;
}

template <class Stats, class Data>
Data Craftable<Stats, Data>::CreateCraftedItem() const {
    return NewItem(GetStats());
}

template <class Stats, class Data>
bool Craftable<Stats, Data>::HasUnlocked() const {
    return XPManager::GetLevel() >= GetUnlockLevel();
}

template <class Stats, class Data>
bool Craftable<Stats, Data>::HasSlots() const {
    return InventoryManager::Instance()->HasArmorySlots<Data>();
}

template <class Stats, class Data>
bool Craftable<Stats, Data>::HasResources() const {
    return InventoryManager::HasResources(GetResourceType(), GetCraftCost());
}

template <class Stats, class Data>
bool Craftable<Stats, Data>::Craft() {
    // SpendResources checks the balance again and takes the payment, so an item is added only once
    // it is paid for. Its own event goes out before the item is in the list.
    if (!CanCraft() || !InventoryManager::SpendResources(GetResourceType(), GetCraftCost()))
        return false;
    craftedItems.push_back(CreateCraftedItem());
    OnCraftedItemsUpdated().Raise();
    LogCurrency(AnalyticsEvent::spendVirtualCurrency, "item_craft", GetCraftCost());
    return true;
}

template <class Stats, class Data>
bool Craftable<Stats, Data>::Scrap(Data item) {
    // Removing comes first, so an item that is not in the list refunds nothing. A craft cost of 25
    // gives back 25 / 2 = 12.
    if (!Extensions::RemoveFirst(craftedItems, item)) {
        Log::Error("Item to scrap not found in list");
        return false;
    }
    InventoryManager::AddResources(GetResourceType(), GetScrapAmount());
    OnCraftedItemsUpdated().Raise();
    LogCurrency(AnalyticsEvent::earnVirtualCurrency, "item_scrap", GetScrapAmount());
    return true;
}

template <class Stats, class Data>
void Craftable<Stats, Data>::WriteJson(const JsonWriter& json) const {
    json["inventoryItem"].Write(GetStats().prefabName);
    json["craftedItems"].Write(craftedItems);
}

template <class Stats, class Data>
void Craftable<Stats, Data>::ReadJson(const JsonReader& json) {
    if (json.Has("craftedItems"))
        json["craftedItems"].Read(craftedItems);
    std::erase_if(craftedItems, [](const Data& item) { return !item.IsValid(); });
}

template <class Stats, class Data>
void Craftable<Stats, Data>::LogCurrency(std::string_view event, std::string_view itemName, int price) const {
    Analytics::LogEvent(event, {{AnalyticsParam::itemName, itemName},
                                {AnalyticsParam::currency, NameOf(GetResourceType())},
                                {AnalyticsParam::price, price},
                                {AnalyticsParam::itemId, GetStats().prefabName},
                                {"balance", InventoryManager::GetBalance(GetResourceType())}});
}

// The member bodies are in this source file and the header declares these instantiations extern. A
// new category needs a line in both places, and a NewItem overload for its stats.
template class Craftable<GunStats, GunData>;
template class Craftable<ArmorStats, ArmorData>;
template class Craftable<ConsumableStats, ConsumableData>;
template class Craftable<ExplosiveStats, ExplosiveData>;

} // namespace ironhold
