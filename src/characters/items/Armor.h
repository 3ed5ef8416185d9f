#pragma once

#include "characters/body/Body.h"
#include "characters/items/Item.h"

namespace ironhold {

/// A vest, whose object's first two children are its left and right shoulder pieces.
class Armor : public Item {
public:
    std::shared_ptr<const ArmorStats> armorStats;

    void OnCreate() override;
    ItemType GetItemType() const override { return armorStats->itemType; }
    std::string GetName() const override { return armorStats->armorName; }
    ArmorType GetArmorType() const { return armorStats->armorType; }
    ArmorData GetArmorData() const { return {InstanceId(), armorStats->prefabName}; }

    using Item::Equip;
    /// Puts the vest on the spine and each piece on its shoulder.
    void Equip(const Body& body);
    /// With the pieces, which no longer hang below it once it is worn.
    void DestroyArmor();

private:
    Ref<Object> leftShoulder;
    Ref<Object> rightShoulder;
};

class LightArmor : public Armor {};
class MediumArmor : public Armor {};
class HeavyArmor : public Armor {};

} // namespace ironhold
