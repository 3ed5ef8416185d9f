/*
 * Runs the state machine behind a character. Each physics step asks the current state's
 * conditions, and either switches state or updates it; events reach that state through the same
 * IsDriving check. Every switch goes through SetNewAction, which needs the action map that
 * OnCreate builds and the character that Init stores.
 */
#include "ai/planner/AIPlanner.h"

#include "ai/AIHuman.h"
#include "engine/base/Log.h"
#include "engine/navigation/NavAgent.h"

namespace ironhold {
namespace {

// It keeps the inherited GetConditionMap, which clears the list, so no condition leads out of it.
class Downed final : public AIAction {
public:
    std::string_view GetKey() const override { return AIKeys::Downed; }

    void OnEnter(AIHuman& character) override {
        character.agent->updateRotation = false;
        character.agent->updatePosition = false;
        character.RotateTowardsTarget();
    }

    void OnUpdate(AIHuman& character) override { character.RotateTowardsTarget(); }
};

} // namespace

void AIPlanner::OnCreate() {
    BuildActionMap();
}

void AIPlanner::BuildActionMap() {
    conditionMap.reserve(maxTransitions);
    actionMap = GetActions();
    actionMap.push_back(std::make_unique<Downed>());
}

void AIPlanner::OnDestroy() {
    // Emptying currentAction first makes IsDriving false, so an event raised during OnExit is
    // dropped.
    if (AIAction* action = std::exchange(currentAction, nullptr).Get(); action && aiHuman)
        action->OnExit(*aiHuman, "");
}

void AIPlanner::SetNewAction(std::string_view newState) {
    const auto found = std::ranges::find(actionMap, newState, &AIAction::GetKey);
    if (found == actionMap.end()) {
        Log::Error("SetNewAction: Can't Find Action For Key: {}", newState);
        return;
    }
    if (currentAction)
        currentAction->OnExit(*aiHuman, newState);
    currentAction = found->get();
    currentAction->OnEnter(*aiHuman);
    // Entering may have led straight on to another state, or ended the planner.
    if (currentAction == found->get())
        currentAction->GetConditionMap(conditionMap);
}

void AIPlanner::OnPhysicsStep() {
    if (!IsDriving())
        return;
    // The return must end the loop at once, because SetNewAction may refill conditionMap, the very
    // list being walked.
    for (AITransition& transition : conditionMap)
        if (transition.isMet(*aiHuman))
            return SetNewAction(transition.nextState);
    currentAction->OnUpdate(*aiHuman);
}

void AIPlanner::OnEvent(AIEvent event) {
    if (!IsDriving())
        return;
    if (event == AIEvent::Downed)
        SetNewAction(AIKeys::Downed);
    else
        currentAction->OnEvent(event, *this, *aiHuman);
}

bool AIPlanner::IsDriving() const {
    return currentAction && aiHuman && aiHuman->IsServer() && !aiHuman->isDead;
}

} // namespace ironhold
