#include "engine/camera/CameraStages.h"

#include <cmath>

namespace ironhold {
namespace {

/// What is left of a gap once the damping time has passed.
constexpr float residual = 0.01f;
/// How far the third-person stage may fall behind, and from how far along the ground it may do so, in metres.
constexpr float maxFollowLag = 1;
constexpr float fullLagDistance = 8;
/// How far a framed target may stray: from the centre, as a share of half the screen, and in depth, as a share of the
/// distance.
constexpr float maxScreenStray = 0.45f;
constexpr float maxDepthStray = 0.25f;

/// The share of a gap that closes in `seconds`.
float Closed(float damping, float seconds) {
    return damping <= 0 ? 1 : 1 - std::pow(residual, seconds / damping);
}

/// Smooth, within -1 to 1, and slow to repeat.
float Tremble(float phase) {
    return 0.6f * std::sin(2 * pi * phase) + 0.4f * std::sin(2 * pi * 1.73f * phase + 1);
}

} // namespace

void ThirdPersonFollow::Apply(const CameraStep& step, CameraPose& pose) {
    anchor = Lerp(anchor, step.target, Closed(moveDamping, step.seconds));
    anchor = step.target + ClampLength(anchor - step.target, maxFollowLag);
    heading = std::remainder(heading, 360.0f);
    heading += std::remainder(step.targetHeading - heading, 360.0f) * Closed(turnDamping, step.seconds);
    const Vec3 wanted = shoulderOffset + Vec3{0, verticalArmLength, -distance};
    boom = Lerp(boom, wanted, step.cuts ? 1 : Closed(zoomDamping, step.seconds));

    pose.rotation = AngleAxis(heading, Axis::up);
    // Close up, a lag that was slight would carry the camera over the target's head.
    const float lagShare = Clamp01(glm::length(Flat(boom)) / fullLagDistance);
    pose.position = Lerp(step.target, anchor, lagShare * lagShare) + pose.rotation * boom;
}

void Framing::Apply(const CameraStep& step, CameraPose& pose) {
    const Vec3 closed{Closed(damping.x, step.seconds), Closed(damping.y, step.seconds),
                      Closed(damping.z, step.seconds)};
    easedDistance = Lerp(easedDistance, distance, closed.z);
    easedOffset = Lerp(easedOffset, trackedOffset, closed.z);

    // All in the camera's axes: where the tracked point should be, and how far the target has run ahead of the camera.
    const float halfHeight = easedDistance * Tan(glm::radians(pose.fieldOfView) / 2);
    const Vec2 halfSize{halfHeight * step.aspect, halfHeight};
    const Vec3 place{Vec2{screenPosition.x * 2 - 1, 1 - screenPosition.y * 2} * halfSize, 0};
    const Vec3 limit{halfSize * maxScreenStray, easedDistance * maxDepthStray};
    Vec3 lead = glm::conjugate(pose.rotation) * (step.target - anchor) * (Vec3{1} - closed);
    lead = glm::clamp(lead, glm::min(-limit - place, Vec3{0}), glm::max(limit - place, Vec3{0}));
    anchor = step.target - pose.rotation * lead;

    const Vec3 right = pose.rotation * Axis::right;
    const Vec3 towardCamera = glm::cross(Axis::up, right);
    const Vec3 tracked = anchor + right * easedOffset.x + Axis::up * easedOffset.y + towardCamera * easedOffset.z;
    pose.position = tracked - pose.rotation * (place + Axis::forward * easedDistance);
}

void Composer::Apply(const CameraStep& step, CameraPose& pose) {
    const float level = Closed(horizontalDamping, step.seconds);
    aimPoint += (step.target + trackedOffset - aimPoint) * Vec3{level, Closed(verticalDamping, step.seconds), level};
    pose.rotation = LookRotation(aimPoint - pose.position);
}

void CameraNoise::Apply(float seconds, CameraPose& pose) {
    if (amplitudeGain == 0)
        return;
    phase += seconds * profile.hertz * frequencyGain;
    const Vec3 tremble{Tremble(phase), Tremble(phase * 0.87f + 0.3f), Tremble(phase * 0.61f + 0.7f)};
    pose.rotation *= FromEuler(tremble * profile.degrees * amplitudeGain);
}

} // namespace ironhold
