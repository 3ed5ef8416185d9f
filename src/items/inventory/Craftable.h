#pragma once

#include "engine/base/Event.h"
#include "items/inventory/InventoryItem.h"
#include "items/records/ItemData.h"

#include <memory>
#include <vector>

namespace ironhold {

class JsonWriter;

/// An item kind as the crafting screens see it. The inventory manager owns the kinds; hold one by `Ref`.
class ICraftable : public Tracked {
public:
    virtual bool HasUnlocked() const = 0;
    virtual int GetUnlockLevel() const = 0;
    virtual bool CanCraft() const = 0;
    /// Does not ask whether the kind is unlocked.
    virtual bool Craft() = 0;
    virtual ResourceType GetResourceType() const = 0;
    virtual int GetCraftCost() const = 0;
    virtual int GetCraftedCount() const = 0;
    /// Slots are counted over all the kinds of a category.
    virtual bool HasSlots() const = 0;
    virtual bool HasResources() const = 0;
    /// The event is the whole category's.
    virtual void SubscribeCraftedItems(Callback<> callback) = 0;
    virtual void UnsubscribeCraftedItems(const Tracked* owner) = 0;
};

template <class Data>
class IScrapable {
public:
    virtual bool Scrap(Data item) = 0;
    virtual ResourceType GetResourceType() const = 0;
    virtual int GetScrapAmount() const = 0;

protected:
    ~IScrapable() = default;
};

/// One kind of item: its tuning, and the items of the kind that lie in the armory.
template <class Stats, class Data>
class Craftable : public ICraftable, public IScrapable<Data> {
public:
    using StatsType = Stats;
    using DataType = Data;

    /// Null only in a kind that was read from a save.
    std::shared_ptr<const InventoryItem<Stats>> inventoryItem;
    /// In the order added.
    std::vector<Data> craftedItems;

    /// Raised when an item of any kind of this category is crafted or scrapped.
    static Event<>& OnCraftedItemsUpdated();

    const Stats& GetStats() const { return inventoryItem->itemStats; }
    /// A new item with an identifier of its own, which is nowhere yet.
    Data CreateCraftedItem() const;

    bool HasUnlocked() const override;
    int GetUnlockLevel() const override { return inventoryItem->unlockLevel; }
    bool CanCraft() const override { return HasResources() && HasSlots(); }
    bool Craft() override;
    ResourceType GetResourceType() const override { return inventoryItem->resourceType; }
    int GetCraftCost() const override { return inventoryItem->craftCost; }
    int GetCraftedCount() const override { return static_cast<int>(craftedItems.size()); }
    bool HasSlots() const override;
    bool HasResources() const override;
    void SubscribeCraftedItems(Callback<> callback) override { OnCraftedItemsUpdated().Subscribe(std::move(callback)); }
    void UnsubscribeCraftedItems(const Tracked* owner) override { OnCraftedItemsUpdated().Unsubscribe(owner); }

    bool Scrap(Data item) override;
    int GetScrapAmount() const override { return GetScrapAmount(GetCraftCost()); }
    static int GetScrapAmount(int resources) { return resources / 2; }

    /// A save names the tuning asset, but never gives it back.
    void WriteJson(const JsonWriter& json) const;
    void ReadJson(const JsonReader& json);

private:
    void LogCurrency(std::string_view event, std::string_view itemName, int price) const;
};

extern template class Craftable<GunStats, GunData>;
extern template class Craftable<ArmorStats, ArmorData>;
extern template class Craftable<ConsumableStats, ConsumableData>;
extern template class Craftable<ExplosiveStats, ExplosiveData>;

using ArmorKind = Craftable<ArmorStats, ArmorData>;
using ConsumableKind = Craftable<ConsumableStats, ConsumableData>;
using ExplosiveKind = Craftable<ExplosiveStats, ExplosiveData>;

} // namespace ironhold
