#pragma once

#include "engine/camera/CameraStages.h"
#include "engine/scene/Object.h"

namespace ironhold {

/// How the camera gets from one shot to the next.
enum class BlendStyle {
    Cut, // While it is set, the third-person stage also zooms at once.
    EaseInOut,
    HardIn // Leaves slowly and arrives fast.
};

/// A component beside a virtual camera that wants to know where it ends up.
class CameraExtension : public Component {
public:
    /// Called each frame, after the aim stage and before any shake.
    virtual void OnCameraAimed(const CameraPose& pose) = 0;
};

/// Places its own object and sets the field of view of the `Camera` on it, after each frame's late hooks. It owns every
/// stage for good, so tweens may hold them; `body` and `composes` say which are in use. A change to either, or to
/// `follow`, starts a new shot, and the camera blends to it around the target.
class VirtualCamera : public Component {
public:
    enum class Body { ThirdPerson, Framing };

    /// While it is empty the camera stays where it is.
    Ref<Object> follow;
    /// What the composer aims at, if not at `follow`.
    Ref<Object> lookAt;
    /// Vertical, in degrees.
    float fieldOfView = 50;
    /// The rotation, in Euler degrees, while no composer aims. Shakes never change it.
    Vec3 restRotation;

    Body body = Body::Framing;
    ThirdPersonFollow thirdPerson;
    Framing framing;
    bool composes = false;
    Composer composer;
    CameraNoise noise;

    BlendStyle blendStyle = BlendStyle::EaseInOut;
    float blendSeconds = 0.8f;

    /// Follows `subject` from now on, and moves the picture onto it at once, framed as it was framed before. The shot
    /// that the stages make of it is blended to from there, around the subject, so that no frame shows the ground
    /// between the old target and the new one.
    void JumpTo(Object& subject);

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Shot {
        Ref<Object> follow;
        Body body = Body::Framing;
        bool composes = false;

        bool operator==(const Shot&) const = default;
    };

    /// A pose and the point that it shows.
    struct View {
        CameraPose pose;
        Vec3 subject;
    };

    void Update();
    CameraPose RunStages(bool newShot);
    void BeginBlend(bool keepsSubject);
    View Blended(const View& live);

    Shot shot;
    View shown;
    View blendFrom;
    BlendStyle runningBlend = BlendStyle::Cut;
    float blendElapsed = 0;
    bool blendKeepsSubject = false;
    bool placed = false;
    /// The next frame starts a new shot even if nothing else changed.
    bool reframe = false;
};

} // namespace ironhold
