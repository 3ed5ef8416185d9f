#include "engine/camera/VirtualCamera.h"

#include "engine/base/Ease.h"
#include "engine/base/Time.h"
#include "engine/camera/Impulse.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"

#include <cmath>
#include <utility>

namespace ironhold {
namespace {

float HeadingOf(Quat rotation) {
    const Vec3 forward = rotation * Axis::forward;
    return glm::degrees(Atan2(forward.x, forward.z));
}

/// Turns about y and tips on their own, which keeps the horizon level where a single arc would roll it.
Quat LevelBlend(Quat from, Quat to, float t) {
    const Vec3 start = ToEuler(from);
    Vec3 turn = ToEuler(to) - start;
    turn -= 360.0f * glm::round(turn / 360.0f);
    return FromEuler(start + turn * t);
}

} // namespace

void VirtualCamera::JumpTo(Object& subject) {
    follow = subject;
    if (!placed)
        return;
    const Vec3 move = subject.Position() - shown.subject;
    shown.subject += move;
    shown.pose.position += move;
    shot.follow = follow;
    // What was left of a running blend is already in the picture that moved.
    runningBlend = BlendStyle::Cut;
    reframe = true;
}

void VirtualCamera::OnEnable() {
    placed = false;
    App::On(Phase::Camera).Subscribe(this, &VirtualCamera::Update);
}

void VirtualCamera::OnDisable() {
    App::On(Phase::Camera).Unsubscribe(this);
}

void VirtualCamera::Update() {
    if (!follow)
        return;
    const Shot wanted{follow, body, composes};
    // The jump's flag is taken first, whatever else changed with it, or it would begin the blend again a frame later.
    const bool newShot = std::exchange(reframe, false) || !placed || wanted != shot;
    if (newShot)
        BeginBlend(wanted.follow == shot.follow);
    shot = wanted;
    placed = true;

    Object& object = GetObject();
    shown = Blended({RunStages(newShot), follow->Position()});
    object.ForEach<CameraExtension>([this](CameraExtension& extension) {
        if (extension.IsRunning())
            extension.OnCameraAimed(shown.pose);
    });

    CameraPose pose = shown.pose;
    pose.position += pose.rotation * ImpulseManager::ImpulseAt(pose.position).value_or(Vec3{});
    noise.Apply(Time::Delta(), pose);
    object.SetPosition(pose.position);
    object.SetRotation(pose.rotation);
    if (Camera* camera = object.Get<Camera>())
        camera->fieldOfView = pose.fieldOfView;
}

CameraPose VirtualCamera::RunStages(bool newShot) {
    const float aspect = static_cast<float>(Display::Width()) / static_cast<float>(Display::Height());
    CameraStep step{follow->Position(), HeadingOf(follow->Rotation()), aspect, newShot ? infinity : Time::Delta(),
                    blendStyle == BlendStyle::Cut};
    CameraPose pose{.rotation = FromEuler(restRotation), .fieldOfView = fieldOfView};
    if (body == Body::ThirdPerson)
        thirdPerson.Apply(step, pose);
    else
        framing.Apply(step, pose);
    if (composes) {
        step.target = (lookAt ? lookAt : follow)->Position();
        composer.Apply(step, pose);
    }
    return pose;
}

void VirtualCamera::BeginBlend(bool keepsSubject) {
    // A blend that is cut short on its way to another target has not reached that target yet.
    blendKeepsSubject = keepsSubject && (runningBlend == BlendStyle::Cut || blendKeepsSubject);
    runningBlend = placed ? blendStyle : BlendStyle::Cut;
    blendFrom = shown;
    blendElapsed = 0;
}

// Blending the subject's place in the picture, rather than the camera's place in the world, keeps it in view however
// far the camera has to swing around it.
VirtualCamera::View VirtualCamera::Blended(const View& live) {
    blendElapsed += Time::Delta();
    if (blendElapsed >= blendSeconds)
        runningBlend = BlendStyle::Cut;
    if (runningBlend == BlendStyle::Cut)
        return live;

    const float t =
        Eased(runningBlend == BlendStyle::HardIn ? Ease::InQuad : Ease::InOutSine, blendElapsed / blendSeconds);
    const auto inPicture = [](const View& view) {
        return glm::conjugate(view.pose.rotation) * (view.subject - view.pose.position);
    };
    View view;
    view.subject = blendKeepsSubject ? live.subject : Lerp(blendFrom.subject, live.subject, t);
    view.pose.rotation = LevelBlend(blendFrom.pose.rotation, live.pose.rotation, t);
    view.pose.position = view.subject - view.pose.rotation * Lerp(inPicture(blendFrom), inPicture(live), t);
    view.pose.fieldOfView = Lerp(blendFrom.pose.fieldOfView, live.pose.fieldOfView, t);
    return view;
}

} // namespace ironhold
