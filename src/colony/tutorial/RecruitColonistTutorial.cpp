/*
 * Leads a new player from the colony table through recruiting, naming and healing a first colonist
 * to closing the screen. The first two steps deal with the table in the world, and the next three
 * name the control to press in FindControl and the result to wait for in IsMet. While such a step
 * runs, ControlStep bars the screen's other controls unless Allows lets them through. The order
 * matters, as the healing step relies on the colonist that the recruiting step brings in.
 */
#include "colony/ColonyManager.h"
#include "colony/screens/ColonistInventoryUI.h"
#include "colony/screens/ColonyUI.h"
#include "colony/tutorial/TableSteps.h"
#include "colony/tutorial/TutorialBase.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "hud/widgets/FillBar.h"
#include "items/inventory/InventoryManager.h"
#include "items/progression/XPManager.h"
#include "screens/crafting/CraftButton.h"

namespace ironhold {
namespace {

class RecruitColonistTutorial final : public TutorialBase {
public:
    // The price of healing is included because the lesson ends with it: if recruiting cost 50 and
    // healing 20, the colony would need 70. GoToTableStep::CanBeMet asks this again on the way to
    // the table.
    bool CanStartTutorial() const override {
        const int cost =
            ColonyManager::GetRecruitCost() + ColonyManager::GetHealCost(ColonyManager::tutorialRecruitDamage);
        return XPManager::GetLevel() == 0 && ColonyManager::GetColonistCount() == 0 &&
               InventoryManager::HasColonyResources(cost);
    }
};

class GoToColonyTableStep final : public GoToTableStep {
public:
    void Init() override { LeadTo(*World::Find<ColonyTable>(), "Colony Table"); }
};

class OpenColonyTableStep final : public OpenTableStep {
public:
    void Init() override { AskToOpen(*World::Find<ColonyTable>()); }
};

class RecruitColonistStep final : public ScreenStep<ColonyUI> {
public:
    // The base Init finds the screen that FindControl reads, so it comes first. Clear must precede
    // Subscribe, or it would remove the tutorial's handler along with the usual ones.
    void Init() override {
        ControlStep::Init();
        Event<>& onClick = FindControl()->onClick;
        onClick.Clear();
        onClick.Subscribe(&GetScreen(), &ColonyUI::RecruitColonistTutorial);
    }

private:
    Button* FindControl() const override { return GetScreen().noColonistRecruitButton->craftButton.Get(); }
    // Reads the colony itself, so a press that adds nobody doesn't end the step.
    bool IsMet() const override { return !ColonyData::Live().colonists.empty(); }
};

class NameColonistStep final : public ScreenStep<ColonyUI> {
    Control* FindControl() const override { return GetScreen().createColonistFinishButton.Get(); }
    // Without this exception the name field would be barred, and the player could only keep the
    // name offered.
    bool Allows(const Control& other) const override { return &other == GetScreen().colonyNameInput.Get(); }
    bool IsMet() const override { return !GetScreen().createColonistScreen->IsActiveInHierarchy(); }
};

class HealColonistStep final : public ScreenStep<ColonyUI> {
    Control* FindControl() const override { return GetScreen().colonistInventoryUI->healButton->craftButton.Get(); }
    /// How weak the colonist is.
    void KeepInView(std::vector<Ref<Object>>& kept) const override {
        // Follow empties the list before each call, so the base's entries have to be added again
        // along with these.
        ScreenStep::KeepInView(kept);
        const ColonistInventoryUI& editor = *GetScreen().colonistInventoryUI;
        for (Object* part : {&editor.healthText->GetObject(), &editor.healthBar->GetObject()})
            kept.emplace_back(*part);
    }
    bool IsMet() const override {
        // The tutorial starts only with an empty colony, so index 0 is the new recruit. Without a
        // colonist there, the step goes on waiting.
        const SharedColonist recruit = ColonyManager::GetColonistAtIndex(0);
        return recruit && recruit->IsFullHealth();
    }
};

} // namespace

TutorialBase& BuildRecruitColonistTutorial(Object& object) {
    auto& tutorial = object.Add<RecruitColonistTutorial>();
    tutorial.AddStep<GoToColonyTableStep>("GoToColonyTableStep",
                                          {"One last thing", "Nobody makes it alone.\nWalk to the colony table."},
                                          "Grow Your Colony");
    tutorial.AddStep<OpenColonyTableStep>(
        "OpenColonyTableStep",
        {"Call the roll", "Stand at the table and tap its button.", "Press {Loot/Craft} at the table to use it."});
    const HintText recruit{"More hands, more loot", "{Tap} Recruit to take in your first colonist."};
    TutorialHint& recruitHint = *tutorial.AddStep<RecruitColonistStep>("RecruitColonistStep", recruit).hint;
    recruitHint.restingPlace = Anchor::bottomLeft;
    recruitHint.staysAtRest = true;
    // Beside the finish button it would hide the advice on the naming card.
    const HintText naming{"A new face", "Keep the name or type one, then go on."};
    TutorialHint& nameHint = *tutorial.AddStep<NameColonistStep>("NameColonistStep", naming).hint;
    nameHint.restingPlace = Anchor::bottomLeft;
    nameHint.staysAtRest = true;
    tutorial.AddStep<HealColonistStep>("HealColonistStep",
                                       {"Look after your people", "They weaken every hour. {Tap} Heal."});
    tutorial.AddStep<CloseTableStep>("CloseColonyTableStep",
                                     {"You're ready, boss", "{Tap} here, then pick a gate and go raiding."});
    return tutorial;
}

} // namespace ironhold
