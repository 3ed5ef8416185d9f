/*
 * Lists renderers while they are enabled, and gives each its own material on demand.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Graphics.h"

namespace ironhold {

const Material Renderer::plain;

void Renderer::OnEnable() {
    Graphics::Add(*this);
}

void Renderer::OnDisable() {
    Graphics::Remove(*this);
}

Material& Renderer::GetMaterial() {
    if (!own)
        own = std::make_unique<Material>();
    // Copies into the existing object, so references handed out earlier stay valid; the shared one
    // is let go only after the copy.
    if (shared)
        *own = *std::exchange(shared, nullptr);
    return *own;
}

} // namespace ironhold
