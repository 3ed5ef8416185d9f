#pragma once

#include "engine/render/Renderer.h"

namespace ironhold {

class VirtualCamera;

/// Turns the one building that stands over the camera's subject, or between the two, see-through.
class SeeThroughBuildings : public Component {
public:
    Ref<VirtualCamera> camera;

    void OnPhysicsStep() override;
    void OnDisable() override { ResetXray(); }

private:
    Object* FindBuildingInTheWay(const Object& subject) const;
    void XrayObject(Object& building);
    void ResetXray();
    void ToggleChildObjects(bool shown) const;

    Ref<Object> xrayObj;
    /// Empty where nothing is drawn.
    Ref<Renderer> xrayRenderer;
    Shader backupShader = Shader::Comic;
};

} // namespace ironhold
