#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace ironhold {

/// Draws a mesh at its object. Meshes that lie close together under one root and look alike share a draw call, so a
/// character costs one with all that it carries.
class MeshRenderer : public Renderer {
public:
    explicit MeshRenderer(std::shared_ptr<const Mesh> mesh = {}) : Renderer(Kind::Mesh), mesh(std::move(mesh)) {}

    void OnCreate() override;
    void OnDestroy() override;
    Bounds WorldBounds() const override;

    /// The bounds in the space of `Frame`.
    virtual Bounds LocalBounds() const { return mesh ? mesh->bounds : Bounds{}; }
    /// The object whose transform places the mesh.
    virtual const Object& Frame() const { return GetObject(); }
    /// One matrix for each bone; none for a rigid mesh.
    virtual std::span<const Mat4> SkinMatrices() const { return {}; }

    std::shared_ptr<const Mesh> mesh;
    bool castsShadow = true;
    /// Set in the builder for scenery that never moves. Its shadow is then drawn once, and stays while it is hidden,
    /// and where it lies is worked out only once.
    bool isStatic = false;

    /// Bent by bones, and placed by its skin's source.
    bool IsSkinned() const { return skinned; }

protected:
    struct Skinned {};
    MeshRenderer(std::shared_ptr<const Mesh> mesh, Skinned)
        : Renderer(Kind::Mesh), mesh(std::move(mesh)), skinned(true) {}

private:
    friend class ViewBuilder;

    /// Where scenery lies in the world, and the mesh that it was worked out for.
    struct Placement {
        const Mesh* mesh = nullptr;
        Mat4 matrix;
        Bounds bounds;
    };

    bool skinned = false;
    mutable Placement placement;
};

/// What poses a skinned mesh.
class SkinSource {
public:
    static constexpr std::size_t maxBones = 50;

    /// For each bone, the matrix that takes a vertex of the mesh to where it now is in the space of the source's
    /// object. It is asked for only when the mesh is drawn, maybe several times a frame.
    virtual std::span<const Mat4> SkinMatrices() = 0;

protected:
    ~SkinSource() = default;
};

/// Draws a mesh bent by bones, or as it was modelled while it has no source.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    explicit SkinnedMeshRenderer(std::shared_ptr<const Mesh> mesh = {}) : MeshRenderer(std::move(mesh), Skinned{}) {}

    /// `value` is a component that is also a `SkinSource`.
    template <class T>
    void SetSource(T& value) {
        sourceComponent = static_cast<Component*>(&value);
        source = &value;
    }

    /// Wide enough for any pose, lying down included.
    Bounds LocalBounds() const override;
    const Object& Frame() const override { return sourceComponent ? sourceComponent->GetObject() : GetObject(); }
    std::span<const Mat4> SkinMatrices() const override;

private:
    Ref<Component> sourceComponent;
    SkinSource* source = nullptr;
};

} // namespace ironhold
