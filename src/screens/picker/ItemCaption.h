#pragma once

#include "engine/ui/TextBlock.h"
#include "items/inventory/InventoryManager.h"

namespace ironhold {

/// What a slot or a card calls `item`. A save can hold a kind that this version lacks, which shows under its model
/// name.
template <class T>
std::string GetItemCaption(const T& item) {
    const KindOf<T>* kind = InventoryManager::Instance()->FindKind<T>(item.prefabName);
    if (!kind)
        return TextBlock::Literal(item.prefabName);
    if constexpr (std::same_as<T, GunData>)
        return kind->GetStats().gunName;
    else if constexpr (std::same_as<T, ArmorData>)
        return kind->GetStats().armorName;
    else if constexpr (std::same_as<T, ExplosiveData>)
        return kind->GetStats().explosiveName;
    else
        return kind->GetStats().consumableName;
}

} // namespace ironhold
