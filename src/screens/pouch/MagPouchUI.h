#pragma once

#include "screens/pouch/MagazinesUI.h"

namespace ironhold {

/// The spare magazines of a loadout: a row for each ammunition type of its guns, and a button that refills them all.
class MagPouchUI : public Component {
public:
    static MagPouchUI& Build(const Ui& parent);

    /// Its children are the rows and nothing else. Every redraw of the editor replaces them.
    Ref<Object> magList;
    Ref<Object> noRowsHint;
    Ref<Button> refillMagsButton;
    Ref<Text> refillMagsButtonText;
    Ref<Text> refillAmount;
    Ref<Object> resourceHolder;

    void ClearMagazines();
    /// Does nothing for `None`, or for a type that has a row.
    void AddMagazineUIForType(AmmoType ammoType);
    /// Does nothing for a type without a row.
    void AddMagazinesToPouch(AmmoType ammoType, const Magazines& magazines);
    MagazinesUI* FindRow(AmmoType ammoType) const;

    void OnCreate() override;

private:
    int GetRefillCost() const;
    void SetRefillButton();
    void RefillAllMags();

    std::vector<Ref<MagazinesUI>> rows;
};

} // namespace ironhold
