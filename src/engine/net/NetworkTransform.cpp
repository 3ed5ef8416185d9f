/*
 * Turns position and rotation into six whole numbers and back: three coordinates in hundredths of
 * a metre, then three Euler angles in sixteenths of a degree. Capture and the two functions that
 * read the values must keep to the same order.
 */
#include "engine/net/NetworkTransform.h"

namespace ironhold {
namespace {

constexpr float stepsPerMetre = 100;
constexpr float stepsPerDegree = 16;
constexpr auto stepsPerTurn = static_cast<std::int32_t>(360 * stepsPerDegree);
/// Nothing walks this far between two samples, so the object is not shown on the way.
constexpr float teleportDistance = 10;

Vec3 PositionOf(std::span<const std::int32_t> values) {
    return Vec3{values[0], values[1], values[2]} / stepsPerMetre;
}

Quat RotationOf(std::span<const std::int32_t> values) {
    return FromEuler(Vec3{values[3], values[4], values[5]} / stepsPerDegree);
}

} // namespace

void NetworkTransform::Capture(Values& values) const {
    const Vec3 position = GetObject().Position();
    const Vec3 angles = ToEuler(GetObject().Rotation());
    for (const float metres : {position.x, position.y, position.z})
        values.push_back(Quantize(metres, stepsPerMetre));
    // Whole turns are cut off: 370 degrees is 5920 steps, which leaves 160, or 10 degrees.
    for (const float degrees : {angles.x, angles.y, angles.z})
        values.push_back(Quantize(degrees, stepsPerDegree) % stepsPerTurn);
}

void NetworkTransform::Apply(const Values& from, const Values& to, float t) {
    const Vec3 start = PositionOf(from);
    const Vec3 end = PositionOf(to);
    // A distance of 12 puts the object at the end even when `t` is 0.
    GetObject().SetPosition(glm::distance(start, end) > teleportDistance ? end : Lerp(start, end, t));
    GetObject().SetRotation(Slerp(RotationOf(from), RotationOf(to), t));
}

} // namespace ironhold
