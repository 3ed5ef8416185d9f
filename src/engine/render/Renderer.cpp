#include "engine/render/Renderer.h"

#include "engine/render/Graphics.h"

namespace ironhold {

void Renderer::OnEnable() {
    Graphics::Add(*this);
}

void Renderer::OnDisable() {
    Graphics::Remove(*this);
}

Material& Renderer::GetMaterial() {
    if (shared)
        own = *std::exchange(shared, nullptr);
    return own;
}

} // namespace ironhold
