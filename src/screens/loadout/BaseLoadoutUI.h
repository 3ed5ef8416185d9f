#pragma once

#include "items/records/Loadout.h"
#include "screens/loadout/EditInventoryItemUI.h"
#include "screens/loadout/LoadoutItemUI.h"
#include "screens/picker/InventoryItemsUI.h"
#include "screens/pouch/MagPouchUI.h"

namespace ironhold {

class InventoryManager;
class UIPlayerCamera;

/// Shows a loadout on a figure and in slots, and lets the player change it. A subclass says whose loadout it is and how
/// a change is made; the editor redraws itself after each.
class BaseLoadoutUI : public Component {
public:
    Ref<Object> loadoutText;
    Ref<RawImage> uiPlayerImage;
    Ref<LoadoutGunUI> rightShoulderGun;
    Ref<LoadoutGunUI> leftShoulderGun;
    Ref<LoadoutGunUI> rightHipGun;
    /// Only an editor whose owner draws on the armory's magazines has one.
    Ref<MagPouchUI> magPouch;
    Ref<LoadoutArmorUI> loadoutArmor;
    std::vector<Ref<LoadoutExplosiveUI>> loadoutExplosives;
    std::vector<Ref<LoadoutConsumableUI>> loadoutConsumables;
    /// The panel of slots, in whose place the picker and the edit overlay open.
    Ref<Object> loadoutUI;
    Ref<InventoryItemsUI> inventoryItemsUI;
    Ref<EditInventoryItemUI> editInventoryItemUI;
    /// Empty before `Init`.
    Ref<UIPlayerCamera> uiPlayerCamera;

    /// Makes the editor show its loadout.
    virtual void Init() = 0;
    /// Only after `Init`.
    virtual const Loadout& GetLoadout() const = 0;
    /// Does nothing before `Init`.
    void UpdateLoadoutUI();

    void OnCreate() override;
    void OnDestroy() override;

protected:
    /// Where a subclass adds controls of its own.
    struct Layout {
        /// A column, which holds the figure.
        Ui side;
        /// The room beside the small slots.
        Ui corner;
    };

    /// Builds what all editors share on this one's object, which fills its parent.
    Layout BuildEditor(std::string_view heading);
    void InitInternal(const std::string& skin);
    void ShowEditMenu();
    void CloseEditMenu();

    Ref<InventoryManager> inventory;

private:
    virtual void OnRedrawn() = 0;
    virtual void MoveGunFromInventory(const GunData& gun, Holsters holster) = 0;
    virtual void StashGun(Holsters holster) = 0;
    virtual void OnChangeArmor(const ArmorData& armor) = 0;
    virtual void StashArmor() = 0;
    virtual void OnChangeExplosive(int index, const ExplosiveData& explosive) = 0;
    virtual void StashExplosive(int index) = 0;
    virtual void OnChangeConsumable(int index, const ConsumableData& consumable) = 0;
    virtual void StashConsumable(int index) = 0;
    /// The gun's card is showing.
    virtual void OnEditGun(Holsters) {}

    std::array<LoadoutGunUI*, gunHolsters.size()> GunSlots() const;
    void BindGunSlot(LoadoutGunUI& slot, Holsters holster);
    /// `open` shows the picker, with the callbacks for a pick and for its closing.
    template <class Data, class Open, class Change, class Stash>
    void BindSlot(LoadoutItemUI<Data>& slot, Open open, Change change, Stash stash);
    void EditGun(Holsters holster);
    void OnInventoryItemsClosed();
    void SetUIPlayer(const std::string& skin);
    void DressFigure();
    /// Takes a copy, since putting magazines away changes the loadout.
    void UpdateLoadoutUIInternal(Loadout loadout);
    void SetLoadoutMagazinesUI(Magazines magazines);
};

} // namespace ironhold
