#pragma once

#include "engine/base/Math.h"

// The stages of a virtual camera. A damping is the time in seconds to close 99 % of a gap; 0 closes it at once.

namespace ironhold {

/// A place and a direction to look from.
struct CameraPose {
    Vec3 position;
    Quat rotation;
    float fieldOfView = 0;
};

/// What a stage is given each frame.
struct CameraStep {
    Vec3 target;
    /// The target's turn about y, in degrees.
    float targetHeading = 0;
    float aspect = 1;
    /// The length of the frame. It is infinite at the start of a shot, which leaves nothing to ease from.
    float seconds = 0;
    /// Whether the camera is set to cut rather than blend.
    bool cuts = false;
};

/// A body stage that stays behind its target and turns with it.
class ThirdPersonFollow {
public:
    /// From the target to the shoulder, turned by the target's heading. The arm rises from the shoulder, and the camera
    /// is `distance` behind its end.
    Vec3 shoulderOffset;
    float verticalArmLength = 0;
    float distance = 10;

    float moveDamping = 0.3f;
    float turnDamping = 0.15f;
    /// For changes to the three values of the rig.
    float zoomDamping = 1;

    void Apply(const CameraStep& step, CameraPose& pose);

private:
    Vec3 anchor;
    Vec3 boom;
    float heading = 0;
};

/// A body stage that keeps its rotation and moves so that its target stays at one place on the screen. However strong
/// the damping, the target never nears the screen's edge.
class Framing {
public:
    /// From the target to the point that is framed: to the right on screen, up, and along the ground toward the camera.
    /// The way that the target faces does not matter.
    Vec3 trackedOffset;
    /// Where that point sits, from (0, 0) at the top left to (1, 1).
    Vec2 screenPosition{0.5f};
    float distance = 10;
    /// Along the camera's axes; z also eases changes of the distance and the offset.
    Vec3 damping{1};

    void Apply(const CameraStep& step, CameraPose& pose);

private:
    Vec3 anchor;
    Vec3 easedOffset;
    float easedDistance = 0;
};

/// An aim stage that turns the camera toward its target.
class Composer {
public:
    Vec3 trackedOffset;
    /// How slowly the aim follows the target's moves along the ground, and up and down.
    float horizontalDamping = 0;
    float verticalDamping = 0;

    void Apply(const CameraStep& step, CameraPose& pose);

private:
    Vec3 aimPoint;
};

/// The size and the speed of a hand-held tremble.
struct NoiseProfile {
    Vec3 degrees{0.9f, 0.9f, 1.4f};
    float hertz = 7;
};

/// A stage that makes the camera tremble.
class CameraNoise {
public:
    NoiseProfile profile;
    float amplitudeGain = 0;
    float frequencyGain = 0;

    void Apply(float seconds, CameraPose& pose);

private:
    float phase = 0;
};

} // namespace ironhold
