#pragma once

#include "ai/planner/AIKeys.h"
#include "engine/base/Ref.h"

#include <functional>
#include <vector>

namespace ironhold {

class AIHuman;
class AIPlanner;

/// A question about a character. One that keeps state, such as a deadline, lasts for one stay in a planner's state.
using AIStateCondition = std::function<bool(AIHuman&)>;

struct AITransition {
    std::string_view nextState;
    AIStateCondition isMet;
};

/// Tested in order; the first that is met wins, and the rest are not asked.
using ConditionMap = std::vector<AITransition>;

/// One state of one planner.
class AIAction : public Tracked {
public:
    virtual std::string_view GetKey() const = 0;
    /// Called anew after each entry.
    virtual ConditionMap GetConditionMap() const { return {}; }

    virtual void OnEnter(AIHuman&) {}
    /// `newState` is empty when the planner is being destroyed.
    virtual void OnExit(AIHuman&, std::string_view /*newState*/) {}
    /// Each physics step in which no condition is met.
    virtual void OnUpdate(AIHuman&) {}
    virtual void OnEvent(AIEvent, AIPlanner&, AIHuman&) {}
};

} // namespace ironhold
