/*
 * Plays the registered tutorials one after another, with the saved `tutorialIndex` as the record
 * of progress. A routine waits for a quiet moment, activates the tutorial at that index and starts
 * it, passes over it or gives up. Finishing or passing over one raises the index, saves and runs
 * the routine again, until the index reaches the end of the list and the manager destroys its
 * object.
 */
#include "colony/tutorial/TutorialManager.h"

#include "characters/player/Player.h"
#include "colony/tutorial/TutorialData.h"
#include "core/save/SaveManager.h"
#include "engine/scene/Catalogue.h"
#include "screens/tables/TableUI.h"
#include "services/Analytics.h"
#include "services/Dialogs.h"

namespace ironhold {

TutorialBase* TutorialManager::CurrentTutorial() {
    const TutorialManager* manager = Registered();
    return manager ? manager->currentTutorial.Get() : nullptr;
}

TutorialStep* TutorialManager::CurrentStep() {
    const TutorialBase* tutorial = CurrentTutorial();
    return tutorial ? tutorial->CurrentStep() : nullptr;
}

void TutorialManager::OnFirstFrame() {
    if (HasTutorialLeft())
        StartRoutine(StartTutorial());
    else
        GetObject().Destroy();
}

bool TutorialManager::HasTutorialLeft() const {
    return TutorialData::Live().tutorialIndex < std::ssize(tutorials);
}

Routine TutorialManager::StartTutorial() {
    // `OnFirstFrame` has already checked this for the first run, so it is true here only after the
    // last tutorial was finished or skipped in this session. That keeps the completion event from
    // being logged at every later launch.
    if (!HasTutorialLeft()) {
        GetObject().Destroy();
        Analytics::LogEvent(AnalyticsEvent::tutorialComplete, {{"tutorial_id", "All_Tutorials"}});
        co_return;
    }
    // Every tutorial begins out in the open, and what is done at a table may decide whether it is needed. A banner
    // would cover its first hint.
    while (!Player::Local() || World::Find<TableUI>() || DialogQueue::Banners().Front())
        co_await NextFrame{};

    currentTutorial = tutorials[static_cast<std::size_t>(TutorialData::Live().tutorialIndex)];
    currentTutorial->GetObject().SetActive(true);
    // A skipped tutorial counts as done and its index is saved. In the last case the index stays
    // as it is, so the next manager to start tries the same tutorial again.
    if (currentTutorial->CanStartTutorial())
        currentTutorial->StartTutorial();
    else if (currentTutorial->canSkip)
        StartNextTutorial();
    else
        GetObject().Destroy();
}

void TutorialManager::StartNextTutorial() {
    // Raised before the save, so that the save holds it: after "Shooting" at index 2 it is 3, and
    // "RecruitColonist" comes next.
    ++TutorialData::Live().tutorialIndex;
    // The reference is emptied before the object is switched off, so `CurrentTutorial` already
    // gives null to whatever runs during the deactivation.
    std::exchange(currentTutorial, nullptr)->GetObject().SetActive(false);
    SaveManager::Instance()->Save();
    StartRoutine(StartTutorial());
}

void RegisterTutorials(Catalogue& catalogue) {
    catalogue.AddTemplate(TutorialManager::templateKey, [](Object& root) {
        auto& manager = root.Add<TutorialManager>();
        const auto add = [&](const char* id, TutorialBase& (*build)(Object&)) {
            Object& object = root.CreateChild(id);
            object.SetActive(false);
            TutorialBase& tutorial = build(object);
            tutorial.TutorialID = id;
            manager.tutorials.push_back(tutorial);
        };
        // The saved index counts in this order. A tutorial put in or moved ahead of others shifts
        // what existing saves point at.
        add("Movement", BuildMovementTutorial);
        add("CraftGun", BuildCraftGunTutorial);
        add("Shooting", BuildShootingTutorial);
        add("RecruitColonist", BuildRecruitColonistTutorial);
    });
}

} // namespace ironhold
