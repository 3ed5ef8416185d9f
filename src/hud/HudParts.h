#pragma once

#include "engine/scene/Object.h"

#include <optional>

// Small behaviours that the HUD's layout adds to its elements.

namespace ironhold {

/// Swings its element half a turn and back, with a pause before each swing, for as long as it is shown.
class ReticleSwing : public Component {
public:
    void OnEnable() override { StartRoutine(Swing()); }

private:
    Routine Swing();

    float angle = 0;
};

/// Lags behind its parent's rotation, so that an arrow which is aimed a few times a second turns smoothly.
class Needle : public Component {
public:
    void OnEnable() override { shown.reset(); }
    void OnLateFrame() override;

private:
    std::optional<Quat> shown;
};

/// Shows its element's canvas group only while the player plays by touch.
class TouchOnly : public Component {
public:
    void OnCreate() override;
};

} // namespace ironhold
