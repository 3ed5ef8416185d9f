#pragma once

#include "engine/render/GraphicsDevice.h"
#include "platform/gl/GlGeometry.h"
#include "platform/gl/GlPrograms.h"
#include "platform/gl/GlTextures.h"

#include <list>

namespace ironhold {

/// Draws with OpenGL ES 3.0. Its context must be current for as long as it lives.
///
/// A picture is made in this order: shadow maps; solid meshes, silhouettes, rims and sky; ink lines and fog;
/// translucent meshes; shapes; and the camera's effects. Colours are premultiplied from the ink onward. Between passes
/// the depth test, the stencil test, culling and blending are off.
class GlDevice final : public GraphicsDevice {
public:
    GlDevice();

    void Draw(const RenderView& view) override;
    void ClearScreen(Color color) override;
    void DrawOverlay(const DrawList& list) override;
    FrameStatistics FinishFrame() override;
    void ReleaseUnused() override;
    void Prepare(const Quality& quality) override;
    Result<Bitmap> Rasterise(const std::filesystem::path& file, int pixels) override;

    Bitmap ReadScreen();

private:
    /// The targets that a picture of one size passes through.
    struct Workspace {
        GlTarget scene;
        GlTarget inked;
        GlTarget edges;
        GlTarget spare;
        int idleFrames = 0;
        /// Unused in the frame in which a workspace of another size was made.
        bool replaced = false;
    };

    const GlTarget& Screen();
    Workspace& WorkspaceFor(Pixels size);

    // The scene

    void DrawShadows(const RenderView& view);
    void DrawSolids(const RenderView& view, const GlTarget& target);
    void DrawShowingThrough(const RenderView& view);
    void DrawInk(const RenderView& view, const GlTarget& scene);
    void DrawTranslucents(const RenderView& view);
    void DrawSurface(const RenderView& view, const MeshDraw& draw, Features features);
    void DrawRim(const RenderView& view, const MeshDraw& draw, const Paint::Rim& rim, Features features);
    const GlProgram& UseMeshProgram(const MeshDraw& draw, Features features);
    void DrawMeshes(const RenderView& view, const MeshDraw& draw, const GlProgram& program);

    // Effects

    static bool HasEffects(const RenderView& view);
    /// Takes the picture from `workspace.inked` to `destination`.
    void DrawEffects(const RenderView& view, Workspace& workspace, const GlTarget& destination);

    // Both

    void DrawShapes(const DrawList& list, const Mat4& transform, Features features);
    /// Ends a shape's clip: the scissor test goes off, or back to the one pixel of a covered view.
    void Unclip();
    void CoverTarget();
    void DrawTriangles(std::size_t firstIndex, std::size_t indexCount);

    GlPrograms programs;
    GlTextures textures;
    GlMeshes meshes;
    GlGeometry shapes;
    GlVertexArray noVertices = GlVertexArray::Create();
    GlBuffer viewUniforms = GlBuffer::Create();

    GlTarget screen;
    GlTarget sceneryShadow;
    GlTarget movingShadow;
    std::list<Workspace> workspaces;
    FrameStatistics statistics;
    /// While a covered view is drawn after its shadow maps.
    bool covering = false;
};

} // namespace ironhold
