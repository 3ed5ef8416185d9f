#pragma once

#include "ai/planner/AIAction.h"
#include "engine/scene/Routine.h"

namespace ironhold {

/// A state that a hit turns into a fight, when the character has someone to fight.
class PeacefulAction : public AIAction {
public:
    void OnEvent(AIEvent event, AIPlanner& planner, AIHuman& raider) override;
};

/// Walks to a random point nearby, gun drawn.
class Patrol : public PeacefulAction {
public:
    /// The farthest a raider walks on one leg before it stops to look round.
    static constexpr float patrolDistance = 16;

    std::string_view GetKey() const override { return AIKeys::Patrol; }
    void GetConditionMap(ConditionMap& conditions) const override;
    void OnEnter(AIHuman& raider) override;
};

/// Stands, and looks left and then behind.
class Survey : public PeacefulAction {
public:
    std::string_view GetKey() const override { return AIKeys::Survey; }
    void GetConditionMap(ConditionMap& conditions) const override;
    void OnEnter(AIHuman& raider) override;
    void OnExit(AIHuman& raider, std::string_view newState) override;

private:
    RoutineHandle looking;
};

/// Walks up to a container and empties it.
class GetLoot : public PeacefulAction {
public:
    std::string_view GetKey() const override { return AIKeys::Loot; }
    void GetConditionMap(ConditionMap& conditions) const override;
    void OnEnter(AIHuman& raider) override;
    void OnExit(AIHuman& raider, std::string_view newState) override;
    void OnEvent(AIEvent event, AIPlanner& planner, AIHuman& raider) override;
};

/// Goes to about where the target is.
class Searching : public PeacefulAction {
public:
    std::string_view GetKey() const override { return AIKeys::Search; }
    void GetConditionMap(ConditionMap& conditions) const override;
    void OnEnter(AIHuman& raider) override;
};

/// Keeps its distance and keeps firing.
class Engage : public AIAction {
public:
    std::string_view GetKey() const override { return AIKeys::Engage; }
    void GetConditionMap(ConditionMap& conditions) const override;
    void OnEnter(AIHuman& raider) override;
    void OnExit(AIHuman& raider, std::string_view newState) override;
    void OnUpdate(AIHuman& raider) override;
    void OnEvent(AIEvent event, AIPlanner& planner, AIHuman& raider) override;

protected:
    /// One shot or throw, after which it is called again.
    virtual void HandleEngageStep(AIHuman& raider);
    virtual void UpdateRaiderDestination(AIHuman& raider);
    /// Reloads or switches guns. False when there is nothing left to fire.
    bool Rearm(AIHuman& raider);
};

/// Walks onto a downed target. The touch starts the execution.
class Execute : public PeacefulAction {
public:
    std::string_view GetKey() const override { return AIKeys::Execute; }
    void GetConditionMap(ConditionMap& conditions) const override;
    void OnEnter(AIHuman& raider) override;
    void OnExit(AIHuman& raider, std::string_view newState) override;
    void OnUpdate(AIHuman& raider) override;
};

/// Out of ammunition: fetches a loose gun or, when there is none, finds one more magazine in a pocket.
class FindNewGun : public AIAction {
public:
    std::string_view GetKey() const override { return AIKeys::FindNewGun; }
    void GetConditionMap(ConditionMap& conditions) const override;
    void OnEnter(AIHuman& raider) override;
    void OnUpdate(AIHuman& raider) override;
    void OnEvent(AIEvent event, AIPlanner& planner, AIHuman& raider) override;

private:
    bool walkingToGun = false;
};

/// Dodges while it heals, or runs when it cannot.
class Flee : public AIAction {
public:
    std::string_view GetKey() const override { return AIKeys::Flee; }
    void GetConditionMap(ConditionMap& conditions) const override;
    void OnEnter(AIHuman& raider) override;
};

} // namespace ironhold
