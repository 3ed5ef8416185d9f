#pragma once

#include "ai/planner/AIAction.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace ironhold {

/// The state machine that drives a character on the server, one tick for each physics step. Besides its own states
/// every planner has "Downed", which is entered from any other and never left.
class AIPlanner : public Component {
public:
    /// A subclass goes on to enter its first state.
    virtual void Init(AIHuman& character) { aiHuman = character; }

    /// Naming the current state restarts it. A state may call this from any of its operations.
    void SetNewAction(std::string_view newState);
    /// Empty before the first state.
    std::string_view CurrentActionKey() const { return currentAction ? currentAction->GetKey() : ""; }

    void OnEvent(AIEvent event);
    /// Leaves the current state and removes the planner, at once.
    void OnDeath() { RemoveNow(); }

    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnDestroy() override;

protected:
    using Actions = std::vector<std::unique_ptr<AIAction>>;

    /// New states, with keys that differ.
    virtual Actions GetActions() const = 0;

    template <class... States>
    static Actions MakeActions() {
        Actions actions;
        (actions.push_back(std::make_unique<States>()), ...);
        return actions;
    }

private:
    void BuildActionMap();
    bool IsDriving() const;

    Actions actionMap;
    Ref<AIHuman> aiHuman;
    Ref<AIAction> currentAction;
    ConditionMap conditionMap;
};

} // namespace ironhold
