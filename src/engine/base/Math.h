#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <limits>
#include <numbers>

// Space is left-handed: x right, y up, z forward, in metres. Angles are degrees. A positive turn about y takes forward
// toward right, and a positive turn about x tips forward down.

namespace ironhold {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat; // Starts as no rotation.
using Mat4 = glm::mat4; // Starts as the identity.

constexpr float pi = std::numbers::pi_v<float>;
constexpr float infinity = std::numeric_limits<float>::infinity();

namespace Axis {
constexpr Vec3 right{1, 0, 0};
constexpr Vec3 up{0, 1, 0};
constexpr Vec3 forward{0, 0, 1};
} // namespace Axis

constexpr float Clamp01(float value) {
    return value < 0 ? 0 : value > 1 ? 1 : value;
}

/// Does not clamp `t`.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// The nearest whole number, a half going to the even neighbour.
int RoundToInt(double value);

// The C library's atan2f, acosf, asinf, atanf and tanf differ in their last bits between x86-64 and arm64, and a seed
// would then replay differently on the two. These are written once for both, from IEEE arithmetic alone: each gives
// the same bits on every processor, the exact value rounded to the nearest float all but one time in many millions.
// Radians, as in <cmath>.

float Atan2(float y, float x);
float Atan(float x);
/// Not a number outside -1..1.
float Acos(float x);
float Asin(float x);
/// As accurate for |radians| below a million; beyond that still the same on every processor.
float Tan(float radians);

/// The unit vector along `v`, or zero when `v` is too short to have a direction.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);

Vec2 ClampLength(Vec2 v, float maxLength);
Vec3 ClampLength(Vec3 v, float maxLength);

/// `v` dropped onto the ground plane.
constexpr Vec3 Flat(Vec3 v) {
    return {v.x, 0, v.z};
}

/// The angle between two directions, 0 to 180; 0 when either is zero.
float Angle(Vec3 from, Vec3 to);
/// `Angle`, negative when the turn from `from` to `to` is negative about `axis`.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);
float SignedAngle(Vec2 from, Vec2 to);

Quat AngleAxis(float degrees, Vec3 axis);
/// Applies z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// The inverse of `FromEuler`, each angle in 0..360.
Vec3 ToEuler(Quat rotation);
/// The rotation that takes the forward axis to `forward`; none when `forward` is zero.
Quat LookRotation(Vec3 forward, Vec3 up = Axis::up);
/// Turns the short way round, and does not clamp `t`.
Quat Slerp(Quat from, Quat to, float t);

/// A box along the axes. It starts empty.
struct Bounds {
    Vec3 min{infinity};
    Vec3 max{-infinity};

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    void Include(Vec3 point);
    void Include(const Bounds& other);
    /// The box around this one once `matrix` has moved it.
    Bounds Transformed(const Mat4& matrix) const;
};

/// A rectangle on a screen or a canvas, y pointing up.
struct Rect {
    Vec2 min;
    Vec2 max;

    Vec2 Center() const { return (min + max) * 0.5f; }
    Vec2 Size() const { return max - min; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    bool operator==(const Rect&) const = default;
};

} // namespace ironhold
