#pragma once

#include "colony/screens/ColonistInventoryUI.h"
#include "screens/tables/TableUI.h"

namespace ironhold {

/// The screen of the colony table: the colony's size and bonus, recruiting and naming, and the colonist editor.
class ColonyUI : public TableUI {
public:
    static void Build(Object& root);

    Ref<CraftButton> recruitButton;
    Ref<Text> colonistCountText;
    Ref<Text> colonyBonusText;
    Ref<Object> noColonistObj;
    Ref<CraftButton> noColonistRecruitButton;
    Ref<Object> inventoryHolder;
    Ref<ColonistInventoryUI> colonistInventoryUI;

    // The naming screen

    Ref<Object> createColonistScreen;
    Ref<InputField> colonyNameInput;
    Ref<RawImage> newColonistImage;
    Ref<Button> createColonistFinishButton;

    void Init(Callback<> onColonyUpdated, Callback<> onClosed) override;
    /// The tutorial binds this in place of the ordinary recruiting.
    void RecruitColonistTutorial();

    void OnDestroy() override;

private:
    void UpdateColonyUI();
    void UpdateColonyInfo();
    void UpdateColonistInventory();
    void UpdateRecruitButtons();
    void RecruitColonist();
    /// `colonist` is null when the recruiting was refused.
    void ShowCreateColonistUI(SharedColonist colonist);
    void CreateNewColonistImage(const std::string& skin);
    void NameColonist(const std::string& name);
    void FinishColonist();

    /// While the naming screen is open.
    SharedColonist newColonist;
    Ref<Object> newColonistCamera;
};

} // namespace ironhold
