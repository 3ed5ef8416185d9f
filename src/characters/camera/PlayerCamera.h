#pragma once

#include "engine/base/Callback.h"
#include "engine/camera/VirtualCamera.h"

#include <deque>

namespace ironhold {

class Player;
class PlayerUIManager;
class PostProcessingManager;

/// Follows the local player in one of two views, plays the openings of the specials, and plays a queue of scripted
/// events during which the HUD is hidden and the player has no input.
class PlayerCamera : public CameraExtension {
public:
    static constexpr const char* templateKey = "Prefabs/PlayerCamera";
    static constexpr int deadEyeShots = 3;
    /// The time between Deadeye's shots.
    static constexpr Seconds deadEyeStepTime{0.66f};

    enum class CameraEventType {
        SwitchTarget, // Shows `target` for `eventTime` seconds.
        ShowPrompt    // Stays where it is until the HUD's prompt, which `onStarted` opens, has been closed.
    };

    struct CameraEvent {
        CameraEventType eventType = CameraEventType::SwitchTarget;
        Ref<Object> target;
        float eventTime = 0;
        Callback<> onStarted;
        Callback<> onFinished;
    };

    /// The rig's template.
    static void Build(Object& root);
    /// The one on the main camera, or null while there is no local player.
    static PlayerCamera* Main();
    /// The view. It starts as third person and outlasts scenes.
    static bool& TopDownCamera();

    Ref<Object> target;
    Ref<Player> player;
    Ref<VirtualCamera> playerCamera;
    Ref<PostProcessingManager> postProcessingManager;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnCameraAimed(const CameraPose& pose) override;

    // Views

    /// Moves in from the distance at which a scene opens.
    void Init() { SetCameraDistance(camDistance); }
    /// Like the switch, it is ignored while an event plays.
    void SetCameraDistance(float distance);
    void SwitchCameraView();
    void ResetCamera();

    void CraftingCamera() { SetCameraDistance(camDistance * closeUpShare); }
    void CraftingCameraFinished() { SetCameraDistance(camDistance); }
    void ExecutionCamera() { SetCameraDistance(camDistance * closeUpShare); }
    void ExecutionCameraFinished() { SetCameraDistance(camDistance); }

    // Specials. Each opening ends with `Player::OnSpecialAnimationFinished`.

    void BerzerkCamera() { StartRoutine(BerserkOpening()); }
    void BerzerkFinished();
    void StealtCamera() { StartRoutine(StealthOpening()); }
    void StealthFinished();
    void DeadeyeCamera() { StartRoutine(DeadeyeOpening()); }

    // Events

    /// Events play one after another, in the order added.
    void AddEvent(CameraEvent cameraEvent);
    bool IsEventPlaying() const { return eventPlaying; }

private:
    static constexpr float closeUpShare = 0.5f;
    /// How loosely a view follows once it has settled.
    static constexpr float restDamping = 2;

    // Views
    void SetUpView(bool topDown);
    /// In third person. From low down a close view still shows whoever the player faces, however far away.
    void SetShoulder(bool low);
    void HideHud();
    void ShowHud();
    Routine ResetCameraRot();

    // Specials
    Routine BerserkOpening();
    Routine StealthOpening();
    Routine DeadeyeOpening();
    void DeadEyeStep(int step);
    void EndOpening();

    // Events
    Routine PlayEvents();
    void OpenPrompt(const CameraEvent& event);
    void SetUpEventCamera();
    void CleanUpEvents();

    Ref<PlayerUIManager> ui;
    std::deque<CameraEvent> queuedEvents;
    /// The playing distance of the current view.
    float camDistance = 0;
    RoutineHandle resetPending;
    bool eventPlaying = false;
    bool promptOpen = false;
};

} // namespace ironhold
