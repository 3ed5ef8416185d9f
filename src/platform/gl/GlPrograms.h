#pragma once

#include "platform/gl/GlHandle.h"

#include <cstdint>
#include <map>

namespace ironhold {

/// The files of content/shaders.
enum class ShaderFile { Mesh, Shape, Sky, Ink, Sobel, Fxaa, Morphological, Lens };

/// The switches that a shader is compiled with; each defines its name in capitals.
using Features = std::uint32_t;
namespace Feature {
enum : Features {
    caster = 1 << 0,
    rim = 1 << 1,
    oneMatrix = 1 << 2,
    sceneryShadow = 1 << 3,
    movingShadow = 1 << 4,
    pointLights = 1 << 5,
    fineDetail = 1 << 6,
    translucent = 1 << 7,
    xray = 1 << 8,
    stealth = 1 << 9,
    hiddenByScene = 1 << 10,
    findEdges = 1 << 11,
    depthOfField = 1 << 12,
    chromaticAberration = 1 << 13,
    vignette = 1 << 14,
    pictures = 1 << 15,
    glyphs = 1 << 16,
    discs = 1 << 17
};

constexpr Features If(bool condition, Features features) {
    return condition ? features : 0;
}
} // namespace Feature

/// Each sampler has the same texture unit in every shader. The last is for uploads.
enum class TextureUnit { Source, Glyphs, Edges, SceneDepth, SceneryShadow, MovingShadow, Scratch };

void BindTexture(TextureUnit unit, GLuint texture);

/// A linked shader and where its uniforms are. The shaders share these few names.
struct GlProgram {
    GLuint name;
    GLint transform;
    GLint matrices;
    GLint tint;
    GLint glow;
    GLint shape;
};

/// Compiles each variant of a shader when it is first used.
class GlPrograms {
public:
    GlPrograms() = default;
    GlPrograms(const GlPrograms&) = delete;
    ~GlPrograms();

    /// Makes it the current program.
    const GlProgram& Use(ShaderFile file, Features features = 0);
    /// Links it now, if it is not yet, for a `Use` to come.
    void Prepare(ShaderFile file, Features features = 0);

private:
    std::map<std::pair<ShaderFile, Features>, GlProgram> programs;
    const GlProgram* current = nullptr;
};

} // namespace ironhold
