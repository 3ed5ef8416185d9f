#pragma once

#include "ai/actions/RaiderActions.h"

namespace ironhold {

/// Keeps a little behind and to one side of the leader, with its gun drawn when the leader's is.
class FollowLeader : public AIAction {
public:
    std::string_view GetKey() const override { return AIKeys::FollowLeader; }
    void GetConditionMap(ConditionMap& conditions) const override;
    void OnEnter(AIHuman& companion) override;
    void OnExit(AIHuman& companion, std::string_view newState) override;
    void OnUpdate(AIHuman& companion) override;
};

/// Fights from beside the leader for as long as the leader fights.
class CompanionEngage : public Engage {
public:
    std::string_view GetKey() const override { return AIKeys::CompanionEngage; }
    void GetConditionMap(ConditionMap& conditions) const override;
    void OnUpdate(AIHuman& companion) override;
    void OnEvent(AIEvent event, AIPlanner& planner, AIHuman& companion) override;

protected:
    void HandleEngageStep(AIHuman& companion) override;
    void UpdateRaiderDestination(AIHuman& companion) override;
};

/// Leaves it to the character what to do without a leader.
class OnLeaderDeath : public AIAction {
public:
    std::string_view GetKey() const override { return AIKeys::LeaderDead; }
    void OnEnter(AIHuman& companion) override;
};

class WalkAround : public AIAction {
public:
    std::string_view GetKey() const override { return AIKeys::WalkAround; }
    void OnEnter(AIHuman& colonist) override;
    void OnExit(AIHuman& colonist, std::string_view newState) override;
    void OnUpdate(AIHuman& colonist) override;
};

} // namespace ironhold
