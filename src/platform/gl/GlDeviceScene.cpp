#include "platform/gl/GlDevice.h"

#include <array>

namespace ironhold {
namespace {

using Surface = Paint::Surface;

/// How far in front a thing must be for a silhouette to show through it, so that grass round the feet brings out none.
/// It is a few tenths of a metre at the distances that the game is seen from.
constexpr float silhouetteDepthUnits = 8000;

void SetUniform(GLint location, Vec4 value) {
    glUniform4fv(location, 1, &value.x);
}

Features Lighting(const RenderView& view, const MeshDraw& draw) {
    return Feature::If(view.sceneryShadow.pixels > 0, Feature::sceneryShadow) |
           Feature::If(view.movingShadow.pixels > 0, Feature::movingShadow) |
           Feature::If(draw.inLightsReach && !view.lights.empty(), Feature::pointLights) |
           Feature::If(view.quality.fineDetail, Feature::fineDetail);
}

bool HasRim(const MeshDraw& draw) {
    return draw.paint.rim.nearWidth > 0;
}

} // namespace

void GlDevice::Prepare(const Quality& quality) {
    meshes.Prepare();
    namespace F = Feature;
    const Features none = 0;
    const Features detail = F::If(quality.fineDetail, F::fineDetail);
    const Features shadows = F::If(quality.sceneryShadowPixels > 0, F::sceneryShadow) |
                             F::If(quality.movingShadowPixels > 0, F::movingShadow);
    // A picture of an item has neither shadows nor lights, and shows a solid item; a view of the world has shadows,
    // and lights at times, and its buildings turn to x-ray or fade.
    const std::array<Features, 2> worldLightings{detail | shadows,
                                                 detail | shadows | F::If(quality.pointLights > 0, F::pointLights)};
    const std::array<Features, 3> surfaces{none, F::xray, F::translucent};
    const std::array<Features, 4> unlit{F::translucent | F::xray, F::translucent | F::stealth, F::rim,
                                        F::rim | F::translucent};
    for (const Features matrices : std::array<Features, 2>{none, F::oneMatrix}) {
        programs.Prepare(ShaderFile::Mesh, F::caster | matrices);
        programs.Prepare(ShaderFile::Mesh, detail | matrices);
        for (const Features lighting : worldLightings)
            for (const Features surface : surfaces)
                programs.Prepare(ShaderFile::Mesh, lighting | surface | matrices);
        for (const Features surface : unlit)
            programs.Prepare(ShaderFile::Mesh, surface | matrices);
    }
    // No camera of the game has an edge outline of its own, so that effect's program is left to its first use. Each
    // program linked costs about a megabyte in the software renderer.
    // The shapes' programs, as a batch's fills choose them.
    for (const Features placing : std::array<Features, 2>{none, F::hiddenByScene})
        for (unsigned fills = 0; fills < 4; ++fills)
            programs.Prepare(ShaderFile::Shape, placing | F::pictures | F::If((fills & 1) != 0, F::glyphs) |
                                                    F::If((fills & 2) != 0, F::discs));
    programs.Prepare(ShaderFile::Sky, detail);
    programs.Prepare(ShaderFile::Ink, detail);
    programs.Prepare(ShaderFile::Fxaa);
    programs.Prepare(ShaderFile::Morphological, F::findEdges);
    programs.Prepare(ShaderFile::Morphological);
    for (unsigned lens = 1; lens < 8; ++lens)
        programs.Prepare(ShaderFile::Lens, F::If((lens & 1) != 0, F::depthOfField) |
                                               F::If((lens & 2) != 0, F::chromaticAberration) |
                                               F::If((lens & 4) != 0, F::vignette));
}

void GlDevice::DrawShadows(const RenderView& view) {
    const auto update = [&](const ShadowView& shadow, GlTarget& target, TextureUnit unit) {
        if (!shadow.redraw)
            return;
        if (target.size.x != shadow.pixels)
            target = GlTarget::Create(Pixels{shadow.pixels}, GlTarget::Kind::Shadow);
        target.Bind();
        glClear(GL_DEPTH_BUFFER_BIT);
        for (const MeshDraw& draw : shadow.casters) {
            const GlProgram& program = UseMeshProgram(draw, Feature::caster);
            glUniformMatrix4fv(program.transform, 1, GL_FALSE, &shadow.viewProjection[0][0]);
            DrawMeshes(view, draw, program);
        }
        BindTexture(unit, target.depth);
    };

    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1, 1);
    update(view.sceneryShadow, sceneryShadow, TextureUnit::SceneryShadow);
    update(view.movingShadow, movingShadow, TextureUnit::MovingShadow);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
}

void GlDevice::DrawSolids(const RenderView& view, const GlTarget& target) {
    target.Bind();
    const Color clear = view.camera.background == Background::Color ? view.camera.clearColor : Color{0, 0, 0, 0};
    glClearColor(clear.r * clear.a, clear.g * clear.a, clear.b * clear.a, clear.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    // A mesh's uppermost details come first, and must win where depth cannot tell them from what they lie on.
    glDepthFunc(GL_LESS);
    for (const MeshDraw& draw : view.solid) {
        const bool isCut = draw.paint.surface == Surface::Xray;
        (isCut ? glDisable : glEnable)(GL_CULL_FACE);
        if (!HasRim(draw) && !draw.paint.showsThrough)
            DrawSurface(view, draw, Lighting(view, draw) | Feature::If(isCut, Feature::xray));
    }
    DrawShowingThrough(view);

    // A mesh marks its pixels, so that its rim goes round the whole of it and not round each of its pieces.
    glEnable(GL_CULL_FACE);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_ALWAYS, 1, 1);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    for (const MeshDraw& draw : view.solid)
        if (HasRim(draw))
            DrawSurface(view, draw,
                        Lighting(view, draw) | Feature::If(draw.paint.surface == Surface::Xray, Feature::xray));
    glDepthFunc(GL_LEQUAL);
    glStencilFunc(GL_EQUAL, 0, 1);
    glDisable(GL_CULL_FACE);
    for (const MeshDraw& draw : view.solid)
        if (HasRim(draw))
            DrawRim(view, draw, draw.paint.rim, 0);
    glDisable(GL_STENCIL_TEST);

    if (view.camera.background == Background::Sky) {
        programs.Use(ShaderFile::Sky, Feature::If(view.quality.fineDetail, Feature::fineDetail));
        glDepthMask(GL_FALSE);
        CoverTarget();
        glDepthMask(GL_TRUE);
    }
    glDisable(GL_DEPTH_TEST);
}

// These come after what can hide them, and all silhouettes before any surface, or a mesh would show through itself.
void GlDevice::DrawShowingThrough(const RenderView& view) {
    glEnable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(0, -silhouetteDepthUnits);
    glDepthFunc(GL_GREATER);
    glDepthMask(GL_FALSE);
    for (const MeshDraw& draw : view.solid)
        if (draw.paint.showsThrough)
            DrawRim(view, draw, {draw.paint.rim.color}, 0);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_POLYGON_OFFSET_FILL);
    for (const MeshDraw& draw : view.solid)
        if (draw.paint.showsThrough && !HasRim(draw))
            DrawSurface(view, draw, Lighting(view, draw));
}

void GlDevice::DrawInk(const RenderView& view, const GlTarget& scene) {
    BindTexture(TextureUnit::Source, scene.color);
    BindTexture(TextureUnit::SceneDepth, scene.depth);
    programs.Use(ShaderFile::Ink, Feature::If(view.quality.fineDetail, Feature::fineDetail));
    CoverTarget();
}

void GlDevice::DrawTranslucents(const RenderView& view) {
    if (view.translucent.empty())
        return;
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    for (const MeshDraw& draw : view.translucent) {
        const Paint& paint = draw.paint;
        if (paint.surface == Surface::Xray) {
            DrawSurface(view, draw, Feature::translucent | Feature::xray);
            continue;
        }

        // Depth goes first, so that only the nearest layer of the mesh is blended.
        glEnable(GL_DEPTH_TEST);
        const Features features =
            Feature::translucent | (paint.surface == Surface::Stealth ? Feature::stealth : Lighting(view, draw));
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        DrawSurface(view, draw, features);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        DrawSurface(view, draw, features);

        // The ink pass does not see this mesh, so a rim stands in for its line.
        if (paint.surface == Surface::Faded && paint.ink > 0) {
            Paint::Rim rim = HasRim(draw) ? paint.rim : Paint::Rim{inkColor};
            rim.color.a *= paint.tint.a;
            glCullFace(GL_FRONT);
            DrawRim(view, draw, rim, Feature::translucent);
            glCullFace(GL_BACK);
        }
        glDisable(GL_DEPTH_TEST);
    }
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
}

void GlDevice::DrawSurface(const RenderView& view, const MeshDraw& draw, Features features) {
    const Paint& paint = draw.paint;
    const GlProgram& program = UseMeshProgram(draw, features);
    SetUniform(program.tint, paint.tint.ToVec4());
    SetUniform(program.glow, paint.glow.ToVec4());
    SetUniform(program.shape, paint.surface == Surface::Xray ? paint.opening : Vec4{paint.ink});
    DrawMeshes(view, draw, program);
}

void GlDevice::DrawRim(const RenderView& view, const MeshDraw& draw, const Paint::Rim& rim, Features features) {
    const GlProgram& program = UseMeshProgram(draw, features | Feature::rim);
    SetUniform(program.tint, glm::min(rim.color.ToVec4(), 1.0f));
    SetUniform(program.shape, {rim.nearWidth, rim.farWidth, rim.smooth, 0});
    DrawMeshes(view, draw, program);
}

const GlProgram& GlDevice::UseMeshProgram(const MeshDraw& draw, Features features) {
    return programs.Use(ShaderFile::Mesh, features | Feature::If(draw.matrixCount == 1, Feature::oneMatrix));
}

void GlDevice::DrawMeshes(const RenderView& view, const MeshDraw& draw, const GlProgram& program) {
    const GlGeometry& geometry = meshes.Get(std::span{view.parts}.subspan(draw.firstPart, draw.partCount));
    glBindVertexArray(geometry.layout);
    glUniformMatrix3x4fv(program.matrices, static_cast<GLsizei>(draw.matrixCount), GL_FALSE,
                         &view.matrices[draw.firstMatrix][0][0]);
    DrawTriangles(0, static_cast<std::size_t>(geometry.indexCount));
}

} // namespace ironhold
