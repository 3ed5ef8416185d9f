/*
 * Adds a magazine drawer to the tile that `CraftingItem` provides, and keeps the drawer's cards in
 * step with the gun's magazines.
 */
#pragma once

#include "screens/crafting/CraftingItem.h"

namespace ironhold {

class MagCraftButton;

/// A gun's tile, which has a third face: the armory's magazines for that gun.
class GunItemUI : public CraftingItem<GunData> {
public:
    Ref<Button> viewMagazinesButton;
    Ref<Text> magazineCountText;
    Ref<Text> magArmoryCapacityText;
    Ref<Text> magArmoryTypeText;
    Ref<Text> magAmmoCapacityText;
    Ref<MagCraftButton> magazineCraftButton;
    Ref<Object> magazinesObj;
    Ref<Button> closeMagazinesButton;
    // Holds only the cards, not the faint cells behind them.
    Ref<Object> magazineList;

    static void Build(Object& root);

    void UpdateItemUI() override;
    void ViewMagazines();
    void CloseMagazines();
    void CraftMagazine();
    // Also false while the drawer itself is active but something above it is hidden.
    bool MagazineMenuOpen() const { return magazinesObj->IsActiveInHierarchy(); }

    void OnCreate() override;
    void OnDisable() override;

private:
    void UpdateMagazines();
    void CreateMagazine(SharedMagazine magazine);

    CardLoader rows;
};

} // namespace ironhold
