#pragma once

#include "items/inventory/InventoryManager.h"
#include "screens/loadout/BaseLoadoutUI.h"
#include "support/Taps.h"

// Fills the player's armory, and works a loadout editor by touch.

namespace ironhold {

/// Enough for a figure, a card or a picture to arrive.
constexpr int framesToLoad = 8;

/// A new item, put into the armory for free.
template <class T>
T Stock(std::string_view prefabName) {
    InventoryManager& inventory = *InventoryManager::Instance();
    const T item = inventory.GetKind<T>(prefabName)->CreateCraftedItem();
    EXPECT_TRUE(inventory.AddToInventory(item));
    return item;
}

/// A new magazine, put into the pool of a gun's kind.
inline SharedMagazine StockMagazine(std::string_view gun, int rounds) {
    GunKind& kind = *InventoryManager::Instance()->GetInventoryGunByName(gun);
    SharedMagazine magazine = kind.CreateMagazine();
    magazine->ammoCount = rounds;
    kind.AddMagazine(magazine);
    return magazine;
}

/// Opens the picker of `slot` and taps its first card.
template <class T>
void PickFirst(TestApp& app, const BaseLoadoutUI& editor, const LoadoutItemUI<T>& slot) {
    Tap(app, *slot.changeButton);
    app.StepFrames(framesToLoad);
    const auto cards = editor.inventoryItemsUI->gridContent->Children();
    ASSERT_FALSE(cards.empty());
    Tap(app, *cards.front());
    app.StepFrames(framesToLoad);
}

} // namespace ironhold
