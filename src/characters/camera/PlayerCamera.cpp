// The rig and its two views.

#include "characters/camera/PlayerCamera.h"

#include "characters/camera/SeeThroughBuildings.h"
#include "characters/controls/PlayerInputHandler.h"
#include "characters/player/Player.h"
#include "core/rendering/PostProcessingManager.h"
#include "core/util/LayerMasks.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Time.h"
#include "engine/camera/Impulse.h"
#include "engine/input/ActionMap.h"
#include "engine/scene/Tween.h"
#include "hud/PlayerUIManager.h"

namespace ironhold {
namespace {

struct View {
    float fieldOfView;
    float startCamDistance;
    float camDistance;
    const char* inputMode;
};

constexpr View topDownView{.fieldOfView = 50, .startCamDistance = 32, .camDistance = 16, .inputMode = "TopDown"};
constexpr View thirdPersonView{.fieldOfView = 40, .startCamDistance = 18, .camDistance = 8, .inputMode = "ThirdPerson"};

constexpr Vec3 targetRot{46, 0, 0};
constexpr Vec3 framedOffset{0, 1, 0};
constexpr float framingStartDamping = 0.5f;
constexpr Vec3 shoulderOffset{0, 6, 4};
constexpr float verticalArmLength = 2;
constexpr Vec3 composedOffset{0, 2.6f, 0};
constexpr Vec3 lowShoulderOffset{0.8f, 2.5f, shoulderOffset.z};
constexpr Vec3 lowComposedOffset{0, 1.6f, 0};
/// A view is set up tight, so that it finds its place quickly, and loosens over this time.
constexpr float looseningTime = 1;

// How far from the middle of the screen the player sits, to show more of what it faces.
constexpr float screenDirModifierX = 0.08f;
constexpr float screenDirModifierZ = 0.02f;
constexpr float screenDirModifierZDown = 8;
constexpr float lookAheadRate = 0.8f;

constexpr Seconds resetDelay{2};
constexpr Seconds resetTime{4};

float GetScreenDirection(float axis, float modifier) {
    return 0.5f + axis * modifier;
}

float GetScreenDirectionX(float axis) {
    return GetScreenDirection(axis, -screenDirModifierX);
}

// Facing along negative z moves the player eight times as far off the middle as facing along
// positive z: a z of 1 gives 0.5 + 0.02 = 0.52, a z of -1 gives 0.5 - 0.16 = 0.34.
float GetScreenDirectionZ(float axis) {
    return GetScreenDirection(axis, axis < 0 ? screenDirModifierZ * screenDirModifierZDown : screenDirModifierZ);
}

struct ChosenView {
    bool topDown = false;
};

} // namespace

// Everything sits on one object: Main finds the script through the main camera's object, and
// cancelling that object's tweens reaches the ones started on the rig.
void PlayerCamera::Build(Object& root) {
    root.name = "PlayerCamera";
    root.Add<Camera>(CameraSettings{.cullingMask = ~LayerMasks::weaponTexture}).isMain = true;
    root.Add<AudioListener>();
    auto& virtualCamera = root.Add<VirtualCamera>();
    root.Add<SeeThroughBuildings>().camera = virtualCamera;

    auto& script = root.Add<PlayerCamera>();
    script.playerCamera = virtualCamera;
    script.postProcessingManager = root.Add<PostProcessingManager>();
}

PlayerCamera* PlayerCamera::Main() {
    const Camera* camera = Camera::Main();
    return camera ? camera->GetObject().Get<PlayerCamera>() : nullptr;
}

bool& PlayerCamera::TopDownCamera() {
    return App::Static<ChosenView>().topDown;
}

void PlayerCamera::OnCreate() {
    ui = PlayerUIManager::Registered();
    SetUpView(TopDownCamera());
}

// An event that is already playing has its own sight to show; CleanUpEvents hands the camera to
// the target once it ends.
void PlayerCamera::OnFirstFrame() {
    if (!eventPlaying)
        playerCamera->follow = playerCamera->lookAt = target;
}

void PlayerCamera::OnFrame() {
    if (!TopDownCamera() || eventPlaying || !target)
        return;
    Vec2& position = playerCamera->framing.screenPosition;
    const Vec2 wanted{GetScreenDirectionX(target->Forward().x), GetScreenDirectionZ(target->Forward().z)};
    // The clamp keeps a long frame from overshooting: a frame of 0.02 s moves 1.6 % of the way,
    // and one of 1.25 s or more goes the whole way.
    position = Lerp(position, wanted, Clamp01(Time::Delta() * lookAheadRate));
}

void PlayerCamera::OnCameraAimed(const CameraPose& pose) {
    if (ImpulseManager::ImpulseAt(pose.position))
        ResetCamera();
}

// Puts the rig into a view without touching TopDownCamera, so that an event can borrow the
// top-down view and CleanUpEvents can return to the chosen one. It leaves the camera at the start
// distance; a caller that wants the playing distance sets it afterwards.
void PlayerCamera::SetUpView(bool topDown) {
    const View& view = topDown ? topDownView : thirdPersonView;
    VirtualCamera& rig = *playerCamera;
    camDistance = view.camDistance;
    PlayerInputHandler::Actions().SetMode(view.inputMode);
    rig.fieldOfView = view.fieldOfView;
    rig.body = topDown ? VirtualCamera::Body::Framing : VirtualCamera::Body::ThirdPerson;
    rig.composes = !topDown;

    // A loosening or a rotation reset left from before would go on writing to the rig after the
    // new values are set.
    Tween::Cancel(GetObject());
    if (topDown) {
        rig.restRotation = targetRot;
        rig.framing.trackedOffset = framedOffset;
        rig.framing.screenPosition = Vec2{0.5f};
        rig.framing.distance = view.startCamDistance;
        Tween::Value(rig, framingStartDamping, restDamping, looseningTime,
                     [&rig](float damping) { rig.framing.damping = Vec3{damping}; });
    } else {
        // This comes before the tween because it sets the vertical damping to its resting 2, while
        // the tween has to start from 0.
        SetShoulder(false);
        rig.thirdPerson.verticalArmLength = verticalArmLength;
        rig.thirdPerson.distance = view.startCamDistance;
        Tween::Value(rig, 0, restDamping, looseningTime,
                     [&rig](float damping) { rig.composer.verticalDamping = damping; });
    }
}

void PlayerCamera::SetShoulder(bool low) {
    playerCamera->thirdPerson.shoulderOffset = low ? lowShoulderOffset : shoulderOffset;
    playerCamera->composer.trackedOffset = low ? lowComposedOffset : composedOffset;
    playerCamera->composer.verticalDamping = low ? 0 : restDamping;
}

// In third person the shoulder's z of 4 is added: the playing distance of 8 is stored as 12, and a
// close-up of 4 as 8.
void PlayerCamera::SetCameraDistance(float distance) {
    if (eventPlaying)
        return;
    if (TopDownCamera()) {
        playerCamera->framing.distance = distance;
    } else {
        playerCamera->thirdPerson.distance = distance + shoulderOffset.z;
        // The exact comparison works because whoever restores the view passes camDistance itself;
        // a different distance counts as a close-up and drops the arm.
        playerCamera->thirdPerson.verticalArmLength = distance == camDistance ? verticalArmLength : 0;
    }
}

void PlayerCamera::SwitchCameraView() {
    if (eventPlaying)
        return;
    TopDownCamera() = !TopDownCamera();
    SetUpView(TopDownCamera());
    if (ui)
        ui->UpdateCameraView();
    // SetUpView has just changed camDistance to that of the new view, 16 or 8, so this must come
    // after it.
    SetCameraDistance(camDistance);
}

void PlayerCamera::ResetCamera() {
    if (!resetPending)
        resetPending = StartRoutine(ResetCameraRot());
}

// Waits 2 s, then turns the rest rotation back over 4 s, so a reset takes 6 s in all.
Routine PlayerCamera::ResetCameraRot() {
    co_await resetDelay;
    VirtualCamera& rig = *playerCamera;
    Tween::Property(
        rig, targetRot, resetTime.value, [&rig] { return rig.restRotation; },
        [&rig](Vec3 rotation) { rig.restRotation = rotation; })
        .With(Ease::InOutCirc);
    co_await resetTime;
    // Lands exactly on the target even when a change of view or Deadeye has cancelled the tween on
    // the way.
    playerCamera->restRotation = targetRot;
}

void PlayerCamera::HideHud() {
    if (ui)
        ui->HideUI();
}

void PlayerCamera::ShowHud() {
    // An event can begin during a special's opening, or end while a table is open. The last to end shows the HUD.
    if (ui && !eventPlaying && !(player && player->IsAtTable()))
        ui->ShowUI();
}

} // namespace ironhold
