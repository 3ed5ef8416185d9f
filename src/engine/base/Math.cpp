#include "engine/base/Math.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace ironhold {
namespace {

constexpr float tinyLength = 1e-5f;

// The inverse trigonometry and tan work in double precision, where short series suffice, and round to float once at
// the end. -ffp-contract=off keeps every product and sum rounded on its own, on any processor.

constexpr double piD = std::numbers::pi;
constexpr double halfPiD = piD / 2;

/// Evaluates the polynomial whose coefficients, lowest first, are `coefficients` at `x`.
template <std::size_t count>
constexpr double Polynomial(const std::array<double, count>& coefficients, double x) {
    double sum = 0;
    for (std::size_t i = count; i-- > 0;)
        sum = coefficients[i] + x * sum;
    return sum;
}

/// atan(k / 8).
constexpr std::array<double, 9> atanOfEighths{0.0,
                                              0.12435499454676144,
                                              0.24497866312686414,
                                              0.35877067027057225,
                                              0.4636476090008061,
                                              0.5585993153435624,
                                              0.6435011087932844,
                                              0.7188299996216245,
                                              0.7853981633974483};
/// atan(u) = u * (1 + u^2 * P(u^2)), to u^15.
constexpr std::array<double, 7> atanSeries{-1.0 / 3, 1.0 / 5, -1.0 / 7, 1.0 / 9, -1.0 / 11, 1.0 / 13, -1.0 / 15};

/// For 0 <= t <= 1: atan(t) = atan(c) + atan(u) with c the nearest eighth, and then |u| <= 1/16, for which the series
/// leaves an error below 1e-19.
double AtanUpToOne(double t) {
    const auto k = static_cast<std::size_t>(t * 8 + 0.5);
    const double c = static_cast<double>(k) / 8;
    const double u = (t - c) / (1 + t * c);
    const double u2 = u * u;
    return atanOfEighths[k] + (u + u * (u2 * Polynomial(atanSeries, u2)));
}

/// The angle of (x, y), as std::atan2 gives it for zeros and infinities too; neither is a NaN.
double AngleOf(double y, double x) {
    const double ay = std::abs(y), ax = std::abs(x);
    double angle = 0;
    if (std::isinf(ay) && std::isinf(ax))
        angle = piD / 4;
    else if (ay <= ax)
        angle = ax == 0 ? 0 : AtanUpToOne(ay / ax);
    else
        angle = halfPiD - AtanUpToOne(ax / ay);
    return std::copysign(std::signbit(x) ? piD - angle : angle, y);
}

constexpr double Factorial(int n) {
    return n <= 1 ? 1 : n * Factorial(n - 1);
}

/// sin(r) = r * (1 + r^2 * S(r^2)) and cos(r) = 1 + r^2 * C(r^2), to r^17 and r^18, which for |r| <= pi/4 leave an
/// error below 1e-19. The compiler rounds each coefficient as IEEE says, for every target alike.
constexpr std::array<double, 8> sinSeries{-1 / Factorial(3),  1 / Factorial(5),  -1 / Factorial(7),  1 / Factorial(9),
                                          -1 / Factorial(11), 1 / Factorial(13), -1 / Factorial(15), 1 / Factorial(17)};
constexpr std::array<double, 9> cosSeries{-1 / Factorial(2),  1 / Factorial(4),   -1 / Factorial(6),
                                          1 / Factorial(8),   -1 / Factorial(10), 1 / Factorial(12),
                                          -1 / Factorial(14), 1 / Factorial(16),  -1 / Factorial(18)};

/// pi/2 in two parts, the first with its lowest 33 bits zero, so that k times it is exact for |k| below 2^20.
constexpr double halfPiHigh = 1.57079632673412561417e+00;
constexpr double halfPiLow = 6.07710050650619224932e-11;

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

float Atan2(float y, float x) {
    if (std::isnan(y) || std::isnan(x))
        return std::numeric_limits<float>::quiet_NaN();
    return static_cast<float>(AngleOf(y, x));
}

float Atan(float x) {
    return Atan2(x, 1);
}

float Acos(float x) {
    if (!(std::abs(x) <= 1))
        return std::numeric_limits<float>::quiet_NaN();
    const double cosine = x;
    return static_cast<float>(AngleOf(std::sqrt((1 - cosine) * (1 + cosine)), cosine));
}

float Asin(float x) {
    if (!(std::abs(x) <= 1))
        return std::numeric_limits<float>::quiet_NaN();
    const double sine = x;
    return static_cast<float>(AngleOf(sine, std::sqrt((1 - sine) * (1 + sine))));
}

float Tan(float radians) {
    if (!std::isfinite(radians))
        return std::numeric_limits<float>::quiet_NaN();
    if (radians == 0)
        return radians; // Of the same sign.
    const double x = radians;
    const double quarters = std::nearbyint(x / halfPiD);
    const double r = (x - quarters * halfPiHigh) - quarters * halfPiLow;
    const double r2 = r * r;
    const double sine = r + r * (r2 * Polynomial(sinSeries, r2));
    const double cosine = 1 + r2 * Polynomial(cosSeries, r2);
    // tan(r + pi/2) = -cos(r) / sin(r).
    return static_cast<float>(std::fmod(quarters, 2) == 0 ? sine / cosine : -cosine / sine);
}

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
    return glm::degrees(Acos(std::clamp(glm::dot(from, to) / lengths, -1.0f, 1.0f)));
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
    const float pitch = Atan2(-forward.y, level);
    // Looking straight up or down, yaw and roll turn about the same axis: call it all yaw.
    const bool vertical = level < 1e-3f;
    const float yaw = vertical ? Atan2(-right.z, right.x) : Atan2(forward.x, forward.z);
    const float roll = vertical ? 0 : Atan2(right.y, up.y);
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
    // glm::slerp, with an acos that replays alike everywhere.
    float cosine = glm::dot(from, to);
    if (cosine < 0) {
        to = -to;
        cosine = -cosine;
    }
    if (cosine > 1 - std::numeric_limits<float>::epsilon())
        return glm::normalize(Quat{glm::mix(from.w, to.w, t), glm::mix(from.x, to.x, t), glm::mix(from.y, to.y, t),
                                   glm::mix(from.z, to.z, t)});
    const float angle = Acos(cosine);
    return glm::normalize((std::sin((1 - t) * angle) * from + std::sin(t * angle) * to) / std::sin(angle));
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
