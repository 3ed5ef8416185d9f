/*
 * Lists static meshes as scenery from creation to destruction, and works out the bounds and bone
 * matrices of meshes.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/Graphics.h"

namespace ironhold {

void MeshRenderer::OnCreate() {
    if (!isStatic)
        return;
    Stage& stage = Graphics::GetStage();
    stage.scenery.push_back(this);
    ++stage.sceneryVersion;
}

void MeshRenderer::OnDestroy() {
    Stage& stage = Graphics::GetStage();
    // Counts a change only if the mesh was listed.
    if (std::erase(stage.scenery, this) > 0)
        ++stage.sceneryVersion;
}

Bounds MeshRenderer::WorldBounds() const {
    return LocalBounds().Transformed(Frame().WorldTransform().Matrix());
}

Bounds SkinnedMeshRenderer::LocalBounds() const {
    if (!mesh || mesh->bounds.IsEmpty())
        return {};
    const Bounds& rest = mesh->bounds;
    // The farthest coordinate serves as reach in every direction. A rest box from (-0.5, 0, -0.3)
    // to (0.5, 1.8, 0.3) has reach 1.8, giving x and z from -1.8 to 1.8 and y from 0 to 2.25.
    const Vec3 extent = glm::max(glm::abs(rest.min), glm::abs(rest.max));
    const float reach = std::max({extent.x, extent.y, extent.z});
    return {{-reach, rest.min.y, -reach}, {reach, rest.max.y + reach / 4, reach}};
}

std::span<const Mat4> SkinnedMeshRenderer::SkinMatrices() const {
    // `source` is a plain pointer, so the tracked reference decides whether it may be used.
    return sourceComponent ? source->SkinMatrices() : std::span<const Mat4>{};
}

} // namespace ironhold
