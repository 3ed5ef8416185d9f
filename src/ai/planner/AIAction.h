#pragma once

#include "ai/planner/AIKeys.h"
#include "engine/base/Ref.h"
#include "engine/base/SmallFunction.h"

#include <vector>

namespace ironhold {

class AIHuman;
class AIPlanner;

/// A question about a character. One that keeps state, such as a deadline, lasts for one stay in a planner's state.
/// States are entered many times a second in a fight, so what a condition keeps fits in the function itself.
using AIStateCondition = SmallFunction<bool(AIHuman&)>;

struct AITransition {
    std::string_view nextState;
    AIStateCondition isMet;
};

/// Tested in order; the first that is met wins, and the rest are not asked.
using ConditionMap = std::vector<AITransition>;
/// The most transitions that a state has, for which a planner keeps room.
inline constexpr std::size_t maxTransitions = 8;

/// One state of one planner.
class AIAction : public Tracked {
public:
    virtual std::string_view GetKey() const = 0;
    /// Replaces `conditions` by new ones, after each entry. The planner keeps the storage from one state to the next,
    /// so assign a list to it, which reuses it, rather than a new map.
    virtual void GetConditionMap(ConditionMap& conditions) const { conditions.clear(); }

    virtual void OnEnter(AIHuman&) {}
    /// `newState` is empty when the planner is being destroyed.
    virtual void OnExit(AIHuman&, std::string_view /*newState*/) {}
    /// Each physics step in which no condition is met.
    virtual void OnUpdate(AIHuman&) {}
    virtual void OnEvent(AIEvent, AIPlanner&, AIHuman&) {}
};

} // namespace ironhold
