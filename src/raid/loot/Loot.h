#pragma once

#include "characters/human/ILootProcessor.h"
#include "characters/items/Item.h"
#include "items/records/LootValues.h"

namespace ironhold {

/// A crate or a backpack. The looter drives it: `StartLoot`, `GetNextLoot` for as long as `HasLoot`, then `StopLoot`.
class Loot : public Item {
public:
    std::shared_ptr<const LootStats> lootData;

    ItemType GetItemType() const override { return lootData->itemType; }
    std::string GetName() const override { return lootData->lootName; }
    void SetHightlight(bool active) override;

    // Filling, on the server

    void SetLootData(const LootData& data);
    void SetLootValues(const LootValues& values);

    // Looting

    /// Whether it holds anything that `lootProcessor` has room for.
    bool HasLoot(const ILootProcessor& lootProcessor) const;
    bool HasAnyLoot() const;
    void StartLoot();
    /// Hands over one kind of thing.
    void GetNextLoot(ILootProcessor& lootProcessor);
    void StopLoot();
};

} // namespace ironhold
