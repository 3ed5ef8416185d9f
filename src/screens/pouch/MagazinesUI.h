#pragma once

#include "engine/ui/Ui.h"
#include "items/records/Magazine.h"

namespace ironhold {

/// One row of the pouch: the carried magazines of one ammunition type.
class MagazinesUI : public Component {
public:
    static void Build(Object& root);

    Ref<Text> ammoTypeText;
    Ref<Text> magCountText;
    Ref<Text> roundsCountText;
    Ref<Button> addMagazineButton;
    Ref<Button> removeMagazineButton;

    AmmoType ammoType = AmmoType::None;
    /// Fullest first, and shared with the loadout.
    Magazines magazines;

    /// `onUpdate` runs after every redraw.
    void Init(AmmoType type, Callback<> onUpdate);
    void AddMagazine(SharedMagazine magazine) { AddMagazines({std::move(magazine)}); }
    void AddMagazines(const Magazines& added);
    void UpdateUI();

    void OnCreate() override;

private:
    void OnAddMagazine();
    void OnRemoveMagazine();

    Callback<> updateCallback;
};

} // namespace ironhold
