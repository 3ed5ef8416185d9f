#pragma once

#include "characters/human/ILootProcessor.h"
#include "characters/items/Item.h"
#include "items/records/LootValues.h"

namespace ironhold {

class LootNetwork;
class LootText;

/// A crate or a backpack. The looter drives it: `StartLoot`, `GetNextLoot` for as long as `HasLoot`, then `StopLoot`.
class Loot : public Item {
public:
    std::shared_ptr<const LootStats> lootData;
    /// May be absent.
    Ref<Object> lid;
    /// Euler angles of the open lid.
    Vec3 lidRot{0, 40, 0};
    /// What is seen inside until it has been looted. May be absent.
    Ref<Object> contents;
    Ref<LootText> lootText;
    Ref<LootNetwork> lootNetwork;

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
    void StartLoot() { OpenLid(); }
    /// Hands over one kind of thing.
    void GetNextLoot(ILootProcessor& lootProcessor);
    void StopLoot();

    void OpenLid();
    /// Open, empty and no longer on offer, as every peer sees one that has been looted.
    void ShowLooted();

private:
    void SetLootText(std::string text);
    void ShowWeaponText(int amount);
    void ShowColonyText(int amount);
    void ShowConsumableText(const ConsumableData& consumable);
    void ShowExplosiveText(const ExplosiveData& explosive);
    void ShowMagazineText(const Magazines& magazines);
};

} // namespace ironhold
