#pragma once

#include "engine/render/Camera.h"

namespace ironhold {

/// Draws lines wherever the colours change in the picture of the camera on its object.
class SobelOutline : public ImageEffect {
public:
    float OutlineWidth = 0.02f;
    Color OutlineColor;
    float ColorPower = 2;
    /// These layers are drawn again on top, without the lines.
    LayerMask excludeLayers = 0;

    void OnEnable() override;
    const Material& PrepareImage() override;
    Camera* PrepareOverdraw() override;

private:
    Object& FindOrCreateAuxiliary() const;

    Ref<Object> tmpCam;
    Material material;
};

} // namespace ironhold
