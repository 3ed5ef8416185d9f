/*
 * Lays a touch stick and a third-person drag control over the same area of the screen and enables
 * one of them to suit the camera's view. The choice is made on the first frame and again whenever
 * UpdateCameraView is called; it does not follow the view by itself.
 */
#include "characters/controls/AimControlManager.h"

#include "characters/camera/PlayerCamera.h"
#include "characters/controls/PlayerThirdPersonAim.h"
#include "characters/controls/PlayerTouchStick.h"
#include "engine/ui/Ui.h"
#include "hud/PlayerUIManager.h"

namespace ironhold {
namespace {

/// From the bottom left of the area: clear of the buttons in the screen's corner.
constexpr Vec2 stickRestOffset{170, 250};

} // namespace

AimControlManager& AimControlManager::Build(const Ui& touchControls) {
    const Ui area = touchControls.Child("Aim").Span(Anchor::bottom, Anchor::topRight).Touchable();
    auto& manager = area.Add<AimControlManager>();
    manager.topDownAim = PlayerTouchStick::Build(area, "<Touch>/aim", Anchor::bottomLeft, stickRestOffset);
    manager.thirdPersonAim = area.Add<PlayerThirdPersonAim>();
    return manager;
}

void AimControlManager::UpdateCameraView() {
    const bool topDown = PlayerCamera::TopDownCamera();
    // Without a HUD there is no reticle to hide, and the controls are still switched.
    if (PlayerUIManager* ui = PlayerUIManager::Registered(); ui && !topDown)
        ui->ForceHideReticle();
    topDownAim->SetEnabled(topDown);
    thirdPersonAim->SetEnabled(!topDown);
}

} // namespace ironhold
