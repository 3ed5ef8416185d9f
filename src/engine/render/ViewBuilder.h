#pragma once

#include "engine/render/Graphics.h"
#include "engine/render/RenderView.h"

namespace ironhold {

/// The space that a camera or the sun sees.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection);

    bool Touches(const Bounds& bounds) const;

private:
    std::array<Vec4, 6> planes;
};

/// Works out what a camera sees. It keeps its memory from one picture to the next.
class ViewBuilder {
public:
    /// Valid until the next call.
    RenderView& Build(const Stage& stage, const Camera& camera);
    /// What the views are drawn with at a quality level.
    static const Quality& QualityAt(int level);

private:
    struct Entry {
        const MeshRenderer* renderer;
        /// The identifier of the root whose meshes it may share a draw call with.
        int group = 0;
        Mat4 matrix;
        Bounds bounds;
        bool drawn = false;

        /// Works out `matrix` and `bounds`.
        void Place();
    };

    struct SeenShape {
        ShapeRenderer* renderer;
        float distance;
    };

    void SetUp(const Stage& stage, const Camera& camera);
    void GatherLights(const Stage& stage);
    void GatherSceneryShadow(const Stage& stage);
    void AimMovingShadow();
    /// Whenever the stage's list of running meshes has changed, sorts them into the scenery, placed, and the others.
    void ListMeshes(const Stage& stage);
    void GatherMeshes(const Stage& stage);
    void GatherShapes(const Stage& stage, const Frustum& frustum);
    Bounds WithShadow(Bounds bounds) const;
    /// Judges by the skin of a root that has one, since placing what it carries would pose its bones.
    bool IsFigureOutOfSight(std::span<const Entry> group, const Frustum& frustum) const;
    /// `mayCast` false leaves a moving group's shadow to a blot.
    void AddGroup(std::span<Entry> group, const Frustum& frustum, const Frustum& sunFrustum, bool mayCast = true);
    /// False when the call has no room for it.
    bool AddPart(MeshDraw& draw, const MeshRenderer& renderer, const Mat4& matrix);
    /// Whether any of the view's point lights reaches into `bounds`, which are those of a moving group with `moves`.
    bool IsInLightsReach(const Bounds& bounds, bool moves) const;
    MeshDraw BeginDraw(const Paint& paint) const;
    void AddBlot(std::span<const Entry> group, const Bounds& bounds, float opacity);
    Paint PaintOf(const MeshRenderer& renderer) const;

    RenderView view;
    /// The middle of the ground that the camera looks at.
    Vec3 focus;
    std::vector<Entry> entries;
    /// The stage's running meshes, with something to draw, as last listed. Scenery never moves, and most of it lies
    /// outside the view: its bounds side by side make that quick to see.
    int listedMeshes = -1;
    std::vector<Entry> scenery;
    std::vector<const MeshRenderer*> moving;
    /// The figures that may cast into the moving shadow map, by their group, with their distance from the focus.
    std::vector<std::pair<float, int>> shadowFigures;
    std::vector<const Highlight*> highlights;
    std::vector<SeenShape> shapes;

    /// What the scenery's shadow map was drawn for.
    struct SceneryState {
        int version = 0;
        int pixels = 0;
        Vec3 sunDirection;
        LayerMask cullingMask = 0;

        bool operator==(const SceneryState&) const = default;
    } drawnScenery;
};

} // namespace ironhold
