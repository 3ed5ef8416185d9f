#pragma once

#include "colony/tutorial/TutorialStep.h"

#include <vector>

namespace ironhold {

/// A row of steps, during which the hub's exits are closed. Its object is active while it is the current tutorial.
class TutorialBase : public Component {
public:
    /// Its name in analytics.
    std::string TutorialID;
    /// Whether it is passed over when it cannot start, rather than tried again at the next visit.
    bool canSkip = true;
    std::vector<Ref<TutorialStep>> steps;

    /// For the builder: appends a step on a new, inactive child. It has a hint and a title unless they are empty.
    template <class Step>
    Step& AddStep(std::string_view name, HintText hint, std::string_view title = {}) {
        Step& step = CreateStepObject(name, Step::sortOrder).template Add<Step>();
        WireStep(step, std::move(hint), title);
        return step;
    }

    virtual bool CanStartTutorial() const = 0;
    void StartTutorial();
    void MoveToNextStep();
    /// Null before the start.
    TutorialStep* CurrentStep() const { return currentStep.Get(); }

    void OnFrame() override;

private:
    Object& CreateStepObject(std::string_view name, int sortOrder);
    void WireStep(TutorialStep& step, HintText hint, std::string_view title);

    void EnterStep();
    Routine WatchForDeadEnd();
    void End();

    std::size_t stepIndex = 0;
    Ref<TutorialStep> currentStep;
    double startTime = 0;
    /// When the current step was last seen to be possible.
    double possibleTime = 0;
};

// The four tutorials, each of which builds itself and its steps on `object`.
TutorialBase& BuildMovementTutorial(Object& object);
TutorialBase& BuildCraftGunTutorial(Object& object);
TutorialBase& BuildShootingTutorial(Object& object);
TutorialBase& BuildRecruitColonistTutorial(Object& object);

} // namespace ironhold
