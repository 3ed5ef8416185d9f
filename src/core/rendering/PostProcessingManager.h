#pragma once

#include "engine/render/Camera.h"

namespace ironhold {

/// Sets the anti-aliasing of the camera on its object from the quality setting, and switches its screen effects.
class PostProcessingManager : public Component {
public:
    void OnCreate() override;
    /// Follows a quality that is changed in the middle of a scene.
    void OnLateFrame() override { SetQuality(); }

    /// A quality that has no anti-aliasing of its own leaves the camera's as it is.
    void SetQuality();
    void ToggleVignette(bool active) { Post().vignette = active; }
    void ToggleDepthOfField(bool active) { Post().depthOfField = active; }
    void ToggleChromaticAberration(bool active) { Post().chromaticAberration = active; }

private:
    PostSettings& Post() const { return camera->post; }

    Ref<Camera> camera;
};

} // namespace ironhold
