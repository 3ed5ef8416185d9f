#pragma once

#include "engine/scene/Component.h"

namespace ironhold {

class PlayerThirdPersonAim;
class PlayerTouchStick;
class Ui;

/// Keeps the on-screen aim control that suits the camera's view enabled, and the other one not.
class AimControlManager : public Component {
public:
    /// Covers the right half of `touchControls` with both controls. Build it before the buttons, which then lie on top.
    static AimControlManager& Build(const Ui& touchControls);

    Ref<PlayerTouchStick> topDownAim;
    Ref<PlayerThirdPersonAim> thirdPersonAim;

    void OnFirstFrame() override { UpdateCameraView(); }
    void UpdateCameraView();
};

} // namespace ironhold
