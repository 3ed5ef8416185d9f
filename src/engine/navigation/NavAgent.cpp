#include "engine/navigation/NavAgent.h"

#include "engine/navigation/BakedMesh.h"
#include "engine/navigation/NavMesh.h"

#include <DetourPathCorridor.h>

#include <algorithm>

namespace ironhold {
namespace {

/// How far from the mesh an agent or its destination may be and still find it.
constexpr float maxSnapDistance = 500;
/// An object that someone puts farther than this from its agent takes the agent along.
constexpr float warpDistance = 1;
/// A destination that moves less than this keeps its path.
constexpr float replanDistance = 0.05f;
/// The share of the radius within which it has arrived.
constexpr float arrivalShare = 0.6f;
constexpr int cornersAhead = 4;
/// How often, and how far ahead, it looks for a straighter way than the polygons that the search gave it.
constexpr float shortcutInterval = 0.3f;
constexpr float shortcutRange = 12;

/// It starts to go round another when the gap between them is this small, and passes with `passingGap` to spare.
constexpr float avoidanceRange = 1.5f;
constexpr float passingGap = 0.15f;
constexpr float sidestepStrength = 1.6f;
/// The speed at which overlapping agents part.
constexpr float partingSpeed = 2;

/// Pressing on for `patienceSeconds` without getting `progressDistance` away, it gives up.
constexpr float patienceSeconds = 2.5f;
constexpr float progressDistance = 0.5f;
constexpr float pressingSpeed = 0.3f;

} // namespace

struct NavAgent::Corridor {
    Corridor() { path.init(BakedMesh::maxPathLength); }

    Vec3 Position() const { return {path.getPos()[0], 0, path.getPos()[2]}; }

    dtPathCorridor path;
    int meshId = 0; // Of the mesh that `path` is on.
    float secondsToShortcut = 0;
};

NavAgent::NavAgent(float radius) : NavObstacle(radius), corridor(std::make_unique<Corridor>()) {}

NavAgent::~NavAgent() = default;

void NavAgent::OnEnable() {
    NavObstacle::OnEnable();
    corridor->meshId = 0;
    destination = position;
    lastObjectPosition = GetObject().Position();
}

void NavAgent::OnDisable() {
    NavObstacle::OnDisable();
    ResetPath();
    velocity = {};
}

bool NavAgent::SetDestination(Vec3 target) {
    BakedMesh* mesh = IsRunning() ? KeepOnMesh() : nullptr;
    if (!mesh)
        return false;
    return (hasPath && glm::distance(Flat(target), destination) < replanDistance) || Plan(*mesh, target);
}

void NavAgent::ResetPath() {
    hasPath = false;
    remainingDistance = 0;
    desiredVelocity = {};
}

void NavAgent::SetVelocity(Vec3 value) {
    velocity = std::isfinite(glm::length(value)) ? Flat(value) : Vec3{};
    velocityWasSet = true;
}

Vec3 NavAgent::NextPosition() const {
    const Vec3 placed = GetObject().Position();
    const bool movedAway = placed != lastObjectPosition && glm::distance(placed, position) > warpDistance;
    return IsRunning() && !movedAway ? position : placed;
}

void NavAgent::Advance(float seconds, std::span<NavObstacle* const> crowd) {
    BakedMesh* mesh = KeepOnMesh();
    if (!mesh)
        return;
    Walk(*mesh, seconds, crowd);
    if (hasPath) {
        corridor->secondsToShortcut -= seconds;
        Steer(*mesh);
        Avoid(*mesh, crowd);
        GiveUpWhenBlocked(seconds);
    }
    UpdateObject(seconds);
}

/// Finds the agent's place anew when its object was put elsewhere or the mesh is another. Null when it has none.
BakedMesh* NavAgent::KeepOnMesh() {
    if (const Vec3 next = NextPosition(); next != position) {
        position = Flat(next);
        corridor->meshId = 0;
    }
    lastObjectPosition = GetObject().Position();

    BakedMesh* mesh = NavMesh::Current();
    if (mesh && mesh->Id() == corridor->meshId)
        return mesh;
    const auto place = mesh ? mesh->Nearest(position, maxSnapDistance) : std::nullopt;
    if (!place) {
        ResetPath();
        return nullptr;
    }
    position = place->position;
    corridor->path.reset(place->polygon, &position.x);
    corridor->meshId = mesh->Id();
    if (hasPath)
        Plan(*mesh, destination);
    return mesh;
}

bool NavAgent::Plan(BakedMesh& mesh, Vec3 target) {
    const auto end = mesh.Nearest(Flat(target), maxSnapDistance);
    const auto polygons =
        end ? mesh.FindPolygons({position, corridor->path.getFirstPoly()}, *end) : std::span<const dtPolyRef>{};
    if (polygons.empty()) {
        ResetPath();
        return false;
    }
    destination = end->position;
    if (polygons.back() != end->polygon)
        mesh.query.closestPointOnPoly(polygons.back(), &end->position.x, &destination.x, nullptr);
    corridor->path.setCorridor(&destination.x, polygons.data(), static_cast<int>(polygons.size()));
    corridor->secondsToShortcut = 0;
    if (!std::exchange(hasPath, true)) {
        lastProgressPosition = position;
        secondsWithoutProgress = 0;
    }
    Steer(mesh);
    return true;
}

void NavAgent::Walk(BakedMesh& mesh, float seconds, std::span<NavObstacle* const> crowd) {
    if (!std::exchange(velocityWasSet, false))
        velocity += ClampLength(desiredVelocity - velocity, acceleration * seconds);

    Vec3 next = position + velocity * seconds;
    for (const NavObstacle* other : crowd) {
        const Vec3 away = next - other->position;
        const float reach = radius + other->radius;
        if (other == this || glm::dot(away, away) >= reach * reach)
            continue;
        const float distance = glm::length(away);
        const float maxPush = (glm::length(velocity) + partingSpeed) * seconds;
        next += (distance > 0 ? away / distance : Axis::right) * std::min(reach - distance, maxPush);
    }
    if (next != position && corridor->path.movePosition(&next.x, &mesh.query, &mesh.filter))
        position = corridor->Position();
}

void NavAgent::Steer(BakedMesh& mesh) {
    std::array<Vec3, cornersAhead> corners;
    std::array<unsigned char, cornersAhead> flags{};
    std::array<dtPolyRef, cornersAhead> polygons{};
    const int count = corridor->path.findCorners(&corners[0].x, flags.data(), polygons.data(), cornersAhead,
                                                 &mesh.query, &mesh.filter);
    Vec3 last = position;
    remainingDistance = 0;
    for (const Vec3& corner : std::span{corners}.first(static_cast<std::size_t>(count)))
        remainingDistance += glm::distance(std::exchange(last, corner), corner);
    remainingDistance += glm::distance(last, destination);
    if (count == 0 || remainingDistance < radius * arrivalShare) {
        ResetPath();
        return;
    }

    desiredVelocity = Normalized(Flat(corners[0] - position)) * speed;
    if (count > 1 && corridor->secondsToShortcut <= 0) {
        corridor->path.optimizePathVisibility(&corners[1].x, shortcutRange, &mesh.query, &mesh.filter);
        corridor->secondsToShortcut = shortcutInterval;
    }
}

/// Bends the desired velocity and never shortens it, since an animation that follows it keeps its own pace.
void NavAgent::Avoid(BakedMesh& mesh, std::span<NavObstacle* const> crowd) {
    const Vec3 forward = Normalized(desiredVelocity);
    const Vec3 right = glm::cross(Axis::up, forward);
    float sidestep = 0;
    for (const NavObstacle* other : crowd) {
        const Vec3 offset = other->position - position;
        const float width = radius + other->radius + passingGap;
        const float ahead = glm::dot(offset, forward);
        const float aside = glm::dot(offset, right);
        if (ahead <= 0 || ahead > width + avoidanceRange || std::abs(aside) > width)
            continue;
        const float gap = glm::length(offset) - width;
        if (glm::distance(other->position, destination) < width) {
            // It stands on the destination, so beside it is as near as the agent can come.
            if (gap < 0 && remainingDistance < 2 * width) {
                ResetPath();
                return;
            }
        } else if (ahead < remainingDistance) {
            // Two that meet head on both keep right. Whatever stands against a wall is passed on its open side, or the
            // agent would press on between the two for good.
            const float urgency = Clamp01(1 - gap / avoidanceRange) * std::sqrt(1 - std::abs(aside) / width);
            const float side = aside > passingGap / 2 ? -1 : 1;
            const bool opposite = !CanPass(mesh, other->position + right * (side * width)) &&
                                  CanPass(mesh, other->position - right * (side * width));
            sidestep += (opposite ? -side : side) * urgency;
        }
    }
    desiredVelocity = Normalized(forward + right * (sidestep * sidestepStrength)) * glm::length(desiredVelocity);
}

bool NavAgent::CanPass(BakedMesh& mesh, Vec3 point) const {
    float hit = 0;
    Vec3 normal;
    int count = 0;
    return dtStatusSucceed(mesh.query.raycast(corridor->path.getFirstPoly(), &position.x, &point.x, &mesh.filter, &hit,
                                              &normal.x, nullptr, &count, 0)) &&
           hit > 1;
}

void NavAgent::GiveUpWhenBlocked(float seconds) {
    if (glm::distance(position, lastProgressPosition) > progressDistance) {
        lastProgressPosition = position;
        secondsWithoutProgress = 0;
    } else if (glm::length(velocity) > pressingSpeed && (secondsWithoutProgress += seconds) > patienceSeconds) {
        ResetPath();
    }
}

void NavAgent::UpdateObject(float seconds) {
    Object& object = GetObject();
    if (updatePosition) {
        object.SetPosition(position);
        lastObjectPosition = object.Position();
    }
    if (updateRotation && hasPath) {
        const float maxTurn = angularSpeed * seconds;
        const float turn = SignedAngle(Flat(object.Forward()), desiredVelocity, Axis::up);
        object.SetRotation(
            glm::normalize(AngleAxis(std::clamp(turn, -maxTurn, maxTurn), Axis::up) * object.Rotation()));
    }
}

} // namespace ironhold
