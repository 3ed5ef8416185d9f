/*
 * Takes a finished picture through up to three full-screen stages: an outline effect,
 * anti-aliasing and a lens pass. The stages are counted before the first one runs, so that the
 * last can write straight to the destination while earlier ones alternate between two targets of
 * the workspace. Each stage sets up its program and uniforms, then calls a shared lambda that
 * binds the targets and draws.
 */
#include "platform/gl/GlDevice.h"

namespace ironhold {
namespace {

/// The least contrast that counts as an edge, and how many pixels one is followed for.
Vec2 MorphologicalSettings(AntiAliasing mode) {
    switch (mode) {
    case AntiAliasing::MorphologicalLow: return {0.15f, 4};
    case AntiAliasing::MorphologicalMedium: return {0.1f, 8};
    default: return {0.08f, 16};
    }
}

Features LensFeatures(const PostSettings& post) {
    return Feature::If(post.depthOfField, Feature::depthOfField) | Feature::If(post.vignette, Feature::vignette) |
           Feature::If(post.chromaticAberration, Feature::chromaticAberration);
}

} // namespace

// `Draw` skips the effects when this is false and nothing else needs them, so an effect that is
// missing here could go undrawn.
bool GlDevice::HasEffects(const RenderView& view) {
    return view.imageEffect || view.post.antiAliasing != AntiAliasing::None || LensFeatures(view.post) != 0;
}

void GlDevice::DrawEffects(const RenderView& view, Workspace& workspace, const GlTarget& destination) {
    const Pixels size = workspace.scene.size;
    const auto prepare = [size](GlTarget& target) -> GlTarget& {
        if (!target.framebuffer)
            target = GlTarget::Create(size, GlTarget::Kind::Color);
        return target;
    };

    const AntiAliasing antiAliasing = view.post.antiAliasing;
    const Features lens = LensFeatures(view.post);
    const bool smooths = antiAliasing != AntiAliasing::None;
    // The lens pass is also the one that stretches the picture.
    const bool needsLens = lens != 0 || size != destination.size || (!view.imageEffect && !smooths);
    int passesLeft = (view.imageEffect ? 1 : 0) + smooths + needsLens;

    // Runs the current program over the picture so far.
    const GlTarget* source = &workspace.inked;
    const auto pass = [&] {
        const bool isLast = --passesLeft == 0;
        // With all three stages the path is inked, spare, inked, destination. A pass never reads
        // the target that it writes.
        const GlTarget& target =
            isLast ? destination : prepare(source == &workspace.inked ? workspace.spare : workspace.inked);
        target.Bind();
        BindTexture(TextureUnit::Source, std::exchange(source, &target)->color);
        // Only the last pass blends over what the destination holds; the targets in between
        // contain old pictures that must be overwritten.
        if (isLast && view.camera.background == Background::Keep)
            glEnable(GL_BLEND);
        CoverTarget();
        glDisable(GL_BLEND);
    };

    if (const Material* material = view.imageEffect) {
        const GlProgram& program = programs.Use(ShaderFile::Sobel);
        const Color color = material->outlineColor;
        glUniform4f(program.tint, color.r, color.g, color.b, color.a);
        glUniform4f(program.shape, material->outlineWidth, material->outlineColorPower, 0, 0);
        pass();
    }

    if (antiAliasing == AntiAliasing::Fxaa) {
        programs.Use(ShaderFile::Fxaa);
        pass();
    } else if (smooths) {
        const Vec2 settings = MorphologicalSettings(antiAliasing);
        // Finding edges fills a target of its own and leaves `source` alone, so it does not count
        // as a pass.
        prepare(workspace.edges).Bind();
        BindTexture(TextureUnit::Source, source->color);
        glUniform4f(programs.Use(ShaderFile::Morphological, Feature::findEdges).shape, settings.x, settings.y, 0, 0);
        CoverTarget();
        BindTexture(TextureUnit::Edges, workspace.edges.color);
        glUniform4f(programs.Use(ShaderFile::Morphological).shape, settings.x, settings.y, 0, 0);
        pass();
    }

    if (needsLens) {
        programs.Use(ShaderFile::Lens, lens);
        pass();
    }
}

} // namespace ironhold
