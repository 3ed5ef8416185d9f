// The queue of scripted events.

#include "characters/camera/PlayerCamera.h"

#include "characters/player/Player.h"
#include "engine/base/Log.h"
#include "engine/scene/Tween.h"
#include "hud/PlayerUIManager.h"

namespace ironhold {
namespace {

constexpr float eventCamDistance = 8;
constexpr Vec3 eventOffset{0, 4, 3};
constexpr float eventDamping = 1;
constexpr Seconds promptDelay{0.6f};

} // namespace

// An event added while others play, even from a callback of the current one, is only queued; the
// loop in PlayEvents picks it up.
void PlayerCamera::AddEvent(CameraEvent cameraEvent) {
    queuedEvents.push_back(std::move(cameraEvent));
    if (!eventPlaying)
        StartRoutine(PlayEvents());
}

Routine PlayerCamera::PlayEvents() {
    SetUpEventCamera();
    while (!queuedEvents.empty()) {
        // Taken out of the queue before anything waits or calls back, since a callback may add to
        // the queue.
        const CameraEvent event = std::move(queuedEvents.front());
        queuedEvents.pop_front();
        if (event.eventType == CameraEventType::SwitchTarget) {
            playerCamera->follow = event.target ? event.target : target;
            playerCamera->lookAt = nullptr;
            playerCamera->framing.distance = eventCamDistance;
            event.onStarted();
            co_await Seconds{event.eventTime};
            event.onFinished();
        } else if (event.eventType == CameraEventType::ShowPrompt) {
            co_await promptDelay;
            OpenPrompt(event);
            while (promptOpen && ui)
                co_await NextFrame{};
        } else {
            Log::Error("Not a valid camera event type");
        }
    }
    CleanUpEvents();
}

// When it returns early, promptOpen stays false, so PlayEvents goes on to the next event and
// onFinished is not run.
void PlayerCamera::OpenPrompt(const CameraEvent& event) {
    // With nobody left to open the prompt, nothing would ever close it.
    if (!ui || event.onStarted.GetOwner().IsStale())
        return;
    const auto onClosed = [this, onFinished = event.onFinished] {
        promptOpen = false;
        onFinished();
    };
    // Set before onStarted, so that a prompt closed from within that call leaves the flag down and
    // PlayEvents does not go on waiting.
    promptOpen = true;
    ui->SetOnPromptClosed({this, onClosed});
    event.onStarted();
}

void PlayerCamera::SetUpEventCamera() {
    eventPlaying = true;
    HideHud();
    if (player)
        player->CameraEventStarted();

    SetUpView(true);
    // SetUpView has started a tween that loosens the damping; left running, it would overwrite the
    // eventDamping set below.
    Tween::Cancel(GetObject());
    Framing& framing = playerCamera->framing;
    // Written directly, because SetCameraDistance does nothing while eventPlaying is set.
    // SetUpView(true) has made camDistance 16.
    framing.distance = camDistance;
    framing.trackedOffset = eventOffset;
    framing.damping = Vec3{eventDamping};
    playerCamera->blendStyle = BlendStyle::HardIn;
}

void PlayerCamera::CleanUpEvents() {
    // Cleared first: SetCameraDistance and ShowHud below both do nothing while it is set.
    eventPlaying = false;
    SetUpView(TopDownCamera());
    playerCamera->blendStyle = BlendStyle::EaseInOut;
    // The HUD and the controls come back at once, so the picture starts on the player, as the last sight framed it, and
    // eases from there into the playing view.
    if (target)
        playerCamera->JumpTo(*target);
    else
        playerCamera->follow = nullptr;
    playerCamera->lookAt = target;
    SetCameraDistance(camDistance);
    ResetCamera();
    ShowHud();
    if (player)
        player->CameraEventFinished();
}

} // namespace ironhold
