/*
 * Fills the outline material from the public fields whenever an image is prepared, and supplies a
 * second, disabled camera for drawing the excluded layers over the result. That camera takes over
 * the main one's settings at each call, so it follows changes of view.
 */
#include "core/rendering/SobelOutline.h"

namespace ironhold {

void SobelOutline::OnEnable() {
    material = {.shader = FindShader("Hidden/Comic/Sobel Outline")};
}

const Material& SobelOutline::PrepareImage() {
    material.SetFloat("_OutlineWidth", OutlineWidth);
    material.SetFloat("_OutlineColorPower", ColorPower);
    material.SetColor("_OutlineColor", OutlineColor);
    return material;
}

Camera* SobelOutline::PrepareOverdraw() {
    if (excludeLayers == 0) {
        if (tmpCam)
            tmpCam->DestroyNow();
        return nullptr;
    }

    if (!tmpCam)
        tmpCam = FindOrCreateAuxiliary();
    Camera& auxiliary = *tmpCam->Get<Camera>();
    static_cast<CameraSettings&>(auxiliary) = *GetObject().Get<Camera>();
    auxiliary.cullingMask = excludeLayers;
    // Keeps the outlined picture beneath the layers that are drawn again.
    auxiliary.background = Background::Keep;
    return &auxiliary;
}

Object& SobelOutline::FindOrCreateAuxiliary() const {
    const std::string name = "_" + GetObject().name + "_temp";
    // A child left from earlier is used again, so a lost reference adds no second camera.
    if (Object* existing = GetObject().FindChild(name))
        return *existing;
    Object& created = GetObject().CreateChild(name);
    created.Add<Camera>().SetEnabled(false);
    return created;
}

} // namespace ironhold
