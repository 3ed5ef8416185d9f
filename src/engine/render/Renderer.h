#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Object.h"

namespace ironhold {

class DrawList;

/// Anything that cameras draw, while it is running and its object's layer is in their mask. A subclass that overrides
/// `OnEnable` or `OnDisable` calls these too.
class Renderer : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    /// This renderer's own material. After `SetSharedMaterial` it starts as a copy of that one.
    Material& GetMaterial();
    /// Draws with `value`, following its changes, until `GetMaterial` is next called.
    void SetSharedMaterial(std::shared_ptr<const Material> value) { shared = std::move(value); }
    const std::shared_ptr<const Material>& SharedMaterial() const { return shared; }
    /// Whichever of the two it draws with.
    const Material& CurrentMaterial() const { return shared ? *shared : own ? *own : plain; }

    /// Holds all that it draws. Nothing is drawn when it is empty.
    virtual Bounds WorldBounds() const = 0;

protected:
    /// Every renderer is a `MeshRenderer` or a `ShapeRenderer`.
    enum class Kind { Mesh, Shape };
    explicit Renderer(Kind kind) : kind(kind) {}

private:
    friend class Graphics;

    static const Material plain;

    std::unique_ptr<Material> own; // Most never need one.
    std::shared_ptr<const Material> shared;
    Kind kind;
    std::size_t listIndex = 0;
};

/// Where a picture is taken from.
struct Viewpoint {
    Vec3 position;
    Vec3 right = Axis::right;
    Vec3 up = Axis::up;
    Vec3 forward = Axis::forward;
};

/// The base of what builds its triangles anew for each picture: particles, trails and world text. They are drawn after
/// all meshes, hidden by those, without ink lines, and from far to near.
class ShapeRenderer : public Renderer {
public:
    ShapeRenderer() : Renderer(Kind::Shape) {}

    /// Adds triangles in world space. It is called only when a camera sees its bounds, and never without a device.
    virtual void Draw(DrawList& list, const Viewpoint& viewpoint) = 0;

    /// Shown even through what stands in front of it.
    bool drawsOnTop = false;
};

} // namespace ironhold
