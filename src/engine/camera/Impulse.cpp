#include "engine/camera/Impulse.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/scene/Object.h"

#include <cmath>

namespace ironhold {
namespace {

/// How often a jolt swings to and fro before it has died away.
constexpr float swings = 2.5f;
/// How far a jolt's direction leans from straight up, at most.
constexpr float maxLeanDegrees = 40;
/// A chain of blasts must not throw the player out of view.
constexpr float maxThrow = 0.6f;

} // namespace

void ImpulseManager::Add(Vec3 origin, const ImpulseShape& shape) {
    auto& impulses = App::Static<ImpulseManager>().impulses;
    std::erase_if(impulses, [](const Impulse& old) { return Time::Now() >= old.startTime + old.shape.seconds; });
    const Quat lean = AngleAxis(Random::Cosmetic().Range(-maxLeanDegrees, maxLeanDegrees), Axis::forward);
    impulses.push_back({origin, shape, lean * Axis::up, Time::Now()});
}

std::optional<Vec3> ImpulseManager::ImpulseAt(Vec3 position) {
    std::optional<Vec3> total;
    for (const auto& [origin, shape, direction, startTime] : App::Static<ImpulseManager>().impulses) {
        const float age = static_cast<float>(Time::Now() - startTime) / shape.seconds;
        const float distance = glm::length(Flat(position - origin));
        if (age >= 1 || distance >= shape.reach)
            continue;
        const float nearness = distance <= shape.radius ? 1 : (shape.reach - distance) / (shape.reach - shape.radius);
        const float swing = std::cos(2 * pi * swings * age) * (1 - age) * (1 - age);
        total = ClampLength(total.value_or(Vec3{}) + direction * shape.amplitude * nearness * swing, maxThrow);
    }
    return total;
}

void ImpulseSource::GenerateImpulse(float strength) const {
    ImpulseShape scaled = shape;
    scaled.amplitude *= strength;
    ImpulseManager::Add(GetObject().Position(), scaled);
}

} // namespace ironhold
