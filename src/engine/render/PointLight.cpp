/*
 * Keeps the stage's list of lights in step with which of them are enabled.
 */
#include "engine/render/PointLight.h"

#include "engine/render/Graphics.h"

namespace ironhold {

void PointLight::OnEnable() {
    Graphics::GetStage().lights.push_back(this);
}

void PointLight::OnDisable() {
    std::erase(Graphics::GetStage().lights, this);
}

} // namespace ironhold
