// The openings of the three specials.

#include "characters/camera/PlayerCamera.h"

#include "characters/player/Player.h"
#include "core/rendering/PostProcessingManager.h"
#include "engine/scene/Tween.h"
#include "hud/PlayerUIManager.h"

namespace ironhold {
namespace {

constexpr float specialCameraZoom = 3;
constexpr Seconds specialCameraTime{2};
constexpr float berserkOverlayScale = 6;
constexpr int stealthTextLength = 14;

// With each of Deadeye's shots the bars close in, and the camera jumps to a share of its distance plus a margin.
constexpr float deadEyeBarStep = 40;
constexpr float deadEyeZoomShare = 1.0f / 3;
constexpr float deadEyeTopDownMargin = 2;
constexpr float deadEyeThirdPersonMargin = 1;

} // namespace

// The vignette and the noise last for the opening's 2 s, while the chromatic aberration that
// follows them stays until BerzerkFinished.
Routine PlayerCamera::BerserkOpening() {
    HideHud();
    postProcessingManager->ToggleVignette(true);
    playerCamera->noise.amplitudeGain = playerCamera->noise.frequencyGain = 1;
    SetCameraDistance(specialCameraZoom);
    if (ui)
        ui->ShowBerserk(berserkOverlayScale, specialCameraTime.value);
    co_await specialCameraTime;

    postProcessingManager->ToggleVignette(false);
    postProcessingManager->ToggleChromaticAberration(true);
    playerCamera->noise.amplitudeGain = playerCamera->noise.frequencyGain = 0;
    EndOpening();
    ResetCamera();
}

void PlayerCamera::BerzerkFinished() {
    postProcessingManager->ToggleChromaticAberration(false);
}

// The zoom lasts 2 s; the depth of field comes on after it and stays until StealthFinished.
Routine PlayerCamera::StealthOpening() {
    HideHud();
    if (ui)
        ui->ShowStealth(stealthTextLength, specialCameraTime.value);
    SetCameraDistance(specialCameraZoom);
    co_await specialCameraTime;

    postProcessingManager->ToggleDepthOfField(true);
    EndOpening();
    ResetCamera();
}

void PlayerCamera::StealthFinished() {
    postProcessingManager->ToggleDepthOfField(false);
}

Routine PlayerCamera::DeadeyeOpening() {
    HideHud();
    // Stops a loosening still under way, which would write the whole framing damping again, z
    // included, and soften the jumps.
    Tween::Cancel(GetObject());
    playerCamera->blendStyle = BlendStyle::Cut;
    playerCamera->framing.damping.z = 0;
    SetShoulder(true);
    for (int step = 1; step <= deadEyeShots; ++step) {
        DeadEyeStep(step);
        co_await deadEyeStepTime;
    }

    if (ui) {
        ui->DisableBangs();
        ui->SetDeadEyeHeight(0);
    }
    playerCamera->blendStyle = BlendStyle::EaseInOut;
    playerCamera->framing.damping = Vec3{restDamping};
    SetShoulder(false);
    EndOpening();
}

// Each step works from the distance the last one left. From above, 16 becomes 16 / 3 + 2 = 7.3,
// then 4.4, then 3.5. In third person a stored 12 gives 12 / 3 + 1 = 5, which SetCameraDistance
// stores as 9; the next steps store 8 and 7.7. The bars go to 40, 80 and 120.
void PlayerCamera::DeadEyeStep(int step) {
    if (ui) {
        ui->EnableBang(step);
        ui->SetDeadEyeHeight(deadEyeBarStep * static_cast<float>(step));
    }
    if (TopDownCamera())
        SetCameraDistance(playerCamera->framing.distance * deadEyeZoomShare + deadEyeTopDownMargin);
    else
        SetCameraDistance(playerCamera->thirdPerson.distance * deadEyeZoomShare + deadEyeThirdPersonMargin);
}

// While an event plays, the HUD and the distance stay as they are, and CleanUpEvents sees to both
// later. The player is told in either case.
void PlayerCamera::EndOpening() {
    ShowHud();
    SetCameraDistance(camDistance);
    if (player)
        player->OnSpecialAnimationFinished();
}

} // namespace ironhold
