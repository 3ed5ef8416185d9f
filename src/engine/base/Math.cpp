#include "engine/base/Math.h"

#include <algorithm>
#include <cmath>

namespace ironhold {
namespace {

constexpr float tinyLength = 1e-5f;

template <class Vector>
Vector UnitOrZero(Vector v) {
    const float length = glm::length(v);
    return length > tinyLength ? v / length : Vector{0};
}

template <class Vector>
Vector Shortened(Vector v, float maxLength) {
    const float length = glm::length(v);
    return length > maxLength ? v * (maxLength / length) : v;
}

float PositiveDegrees(float radians) {
    // Rounding noise just below zero must not read back as a full turn.
    constexpr float noise = 1e-3f;
    const float degrees = glm::degrees(radians);
    return degrees < -noise ? degrees + 360 : std::max(degrees, 0.0f);
}

} // namespace

int RoundToInt(double value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<double>(std::nearbyint(value), Limits::min(), Limits::max()));
}

Vec2 Normalized(Vec2 v) {
    return UnitOrZero(v);
}

Vec3 Normalized(Vec3 v) {
    return UnitOrZero(v);
}

Vec2 ClampLength(Vec2 v, float maxLength) {
    return Shortened(v, maxLength);
}

Vec3 ClampLength(Vec3 v, float maxLength) {
    return Shortened(v, maxLength);
}

float Angle(Vec3 from, Vec3 to) {
    const float lengths = glm::length(from) * glm::length(to);
    if (lengths < tinyLength * tinyLength)
        return 0;
    return glm::degrees(std::acos(std::clamp(glm::dot(from, to) / lengths, -1.0f, 1.0f)));
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    const float angle = Angle(from, to);
    return glm::dot(axis, glm::cross(from, to)) < 0 ? -angle : angle;
}

float SignedAngle(Vec2 from, Vec2 to) {
    return SignedAngle(Vec3{from, 0}, Vec3{to, 0}, Axis::forward);
}

Quat AngleAxis(float degrees, Vec3 axis) {
    return glm::angleAxis(glm::radians(degrees), Normalized(axis));
}

Quat FromEuler(Vec3 degrees) {
    return AngleAxis(degrees.y, Axis::up) * AngleAxis(degrees.x, Axis::right) * AngleAxis(degrees.z, Axis::forward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 right = axes[0], up = axes[1], forward = axes[2];
    const float level = glm::length(Flat(forward));
    const float pitch = std::atan2(-forward.y, level);
    // Looking straight up or down, yaw and roll turn about the same axis: call it all yaw.
    const bool vertical = level < 1e-3f;
    const float yaw = vertical ? std::atan2(-right.z, right.x) : std::atan2(forward.x, forward.z);
    const float roll = vertical ? 0 : std::atan2(right.y, up.y);
    return {PositiveDegrees(pitch), PositiveDegrees(yaw), PositiveDegrees(roll)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == Vec3{0})
        return {};
    Vec3 right = Normalized(glm::cross(up, forward));
    if (right == Vec3{0})
        right = Normalized(glm::cross(std::abs(forward.y) > 0.5f ? -Axis::forward * forward.y : Axis::up, forward));
    return glm::quat_cast(glm::mat3{right, glm::cross(forward, right), forward});
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, t));
}

void Bounds::Include(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

void Bounds::Include(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    if (IsEmpty())
        return {};
    const Vec3 center{matrix * Vec4{Center(), 1}};
    const Vec3 half = Size() * 0.5f;
    Vec3 reach{0};
    for (int axis = 0; axis < 3; ++axis)
        reach += glm::abs(Vec3{matrix[axis]}) * half[axis];
    return {center - reach, center + reach};
}

} // namespace ironhold
