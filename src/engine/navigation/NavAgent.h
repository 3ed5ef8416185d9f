#pragma once

#include "engine/navigation/NavObstacle.h"

#include <memory>
#include <optional>

namespace ironhold {

class BakedMesh;

/// Finds its way over the navigation mesh and around the others of its partition. It has a position of its own, which
/// never leaves the mesh and moves on once a frame, before animation. To let root motion do the walking, switch
/// `updatePosition` off, animate toward `DesiredVelocity`, and after each animation step:
///
///     object.SetPosition(agent.NextPosition());
///     agent.SetVelocity(rootMotion / Time::Delta());
///
/// Putting the object somewhere else altogether takes the agent along.
class NavAgent : public NavObstacle {
public:
    explicit NavAgent(float radius = 0.4f);
    ~NavAgent() override;

    float speed = 3.5f;
    float acceleration = 12;
    /// Degrees a second.
    float angularSpeed = 300;
    /// Whether the agent puts its object at `NextPosition`.
    bool updatePosition = true;
    /// Whether the agent turns its object the way that it wants to go.
    bool updateRotation = true;

    /// Plans the way at once, to the point of the mesh that is nearest to `target`. False, and no path, while the
    /// agent is disabled or there is no mesh.
    bool SetDestination(Vec3 target);
    /// Where the last path ends; before the first, where the agent was enabled.
    Vec3 Destination() const { return destination; }
    void ResetPath();
    /// False once it has arrived, which includes being as near as others let it come.
    bool HasPath() const { return hasPath; }
    /// Along the path's next corners and straight on from there; 0 without a path.
    float RemainingDistance() const { return remainingDistance; }

    /// The way that it wants to go at `speed`, avoidance included; zero without a path.
    Vec3 DesiredVelocity() const { return desiredVelocity; }
    Vec3 Velocity() const { return velocity; }
    /// Takes the place of the agent's own acceleration in its next move.
    void SetVelocity(Vec3 value);
    Vec3 NextPosition() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Corridor;

    void Advance(float seconds, std::span<NavObstacle* const> crowd) override;
    BakedMesh* KeepOnMesh();
    bool Plan(BakedMesh& mesh, Vec3 target);
    void Walk(BakedMesh& mesh, float seconds, std::span<NavObstacle* const> crowd);
    void Steer(BakedMesh& mesh);
    void Avoid(BakedMesh& mesh, std::span<NavObstacle* const> crowd);
    /// Whether it could walk straight to `point` over the mesh.
    bool CanPass(BakedMesh& mesh, Vec3 point) const;
    void GiveUpWhenBlocked(float seconds);
    void UpdateObject(float seconds);

    std::unique_ptr<Corridor> corridor;
    Vec3 destination;
    Vec3 velocity;
    Vec3 desiredVelocity;
    Vec3 lastObjectPosition;
    Vec3 lastProgressPosition;
    float remainingDistance = 0;
    float secondsWithoutProgress = 0;
    bool hasPath = false;
    bool velocityWasSet = false;
};

} // namespace ironhold
