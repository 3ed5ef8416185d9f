#pragma once

#include "colony/tutorial/TutorialBase.h"
#include "core/util/Singleton.h"

namespace ironhold {

class Catalogue;

/// Plays the tutorials that the player has not yet been through, in order, and destroys itself when none is left.
class TutorialManager final : public Singleton<TutorialManager> {
public:
    static constexpr const char* templateKey = "Prefabs/TutorialManager";

    std::vector<Ref<TutorialBase>> tutorials;

    /// Both are null while no tutorial is being played.
    static TutorialBase* CurrentTutorial();
    static TutorialStep* CurrentStep();

    static void CurrentTutorialFinished() { Instance()->StartNextTutorial(); }

    void OnFirstFrame() override;

private:
    bool HasTutorialLeft() const;
    Routine StartTutorial();
    void StartNextTutorial();

    Ref<TutorialBase> currentTutorial;
};

void RegisterTutorials(Catalogue& catalogue);

} // namespace ironhold
