#pragma once

#include "ai/planner/AIPlanner.h"

namespace ironhold {

/// Patrols, fights whoever it sees, loots, and finishes off the fallen.
class RaiderPlanner : public AIPlanner {
public:
    void Init(AIHuman& character) override;

protected:
    Actions GetActions() const override;
};

/// Follows a leader, and fights when the leader does.
class CompanionPlanner : public AIPlanner {
public:
    void Init(AIHuman& character) override;

protected:
    Actions GetActions() const override;
};

/// Strolls about the colony.
class ColonistPlanner : public AIPlanner {
public:
    void Init(AIHuman& character) override;

protected:
    Actions GetActions() const override;
};

} // namespace ironhold
