/*
 * Builds shader programs from a file and a set of feature bits, and keeps each in a map until the
 * `GlPrograms` is destroyed. `Use` and `Prepare` both go through `Link`, which puts the source
 * together, compiles its two stages and ties the samplers to their texture units. `current`
 * mirrors the program that the context has in use, so code that changes it by another way must
 * also reset `current`.
 */
#include "platform/gl/GlPrograms.h"

#include "engine/base/Content.h"

#include <fmt/core.h>

#include <array>

namespace ironhold {
namespace {

// In the order of their enumerations.
constexpr std::array fileNames{"mesh", "shape", "sky", "ink", "sobel", "fxaa", "morphological", "lens"};
// The index is the texture unit, so the order must follow `TextureUnit`: "edges" is at 2, as is
// `TextureUnit::Edges`.
constexpr std::array samplerNames{"source", "glyphs", "edges", "sceneDepth", "sceneryShadow", "movingShadow"};
// Entry i names bit i of `Feature`: 1 << 4 defines MOVING_SHADOW. A feature needs the same place
// in both lists.
constexpr std::array featureNames{"CASTER",
                                  "RIM",
                                  "ONE_MATRIX",
                                  "SCENERY_SHADOW",
                                  "MOVING_SHADOW",
                                  "POINT_LIGHTS",
                                  "FINE_DETAIL",
                                  "TRANSLUCENT",
                                  "XRAY",
                                  "STEALTH",
                                  "HIDDEN_BY_SCENE",
                                  "FIND_EDGES",
                                  "DEPTH_OF_FIELD",
                                  "CHROMATIC_ABERRATION",
                                  "VIGNETTE",
                                  "PICTURES",
                                  "GLYPHS",
                                  "DISCS"};

/// Ends the program with the driver's log when a shader or a program does not have `status`.
void Check(GLuint object, GLenum status, decltype(glGetShaderiv) query, decltype(glGetShaderInfoLog) readLog,
           const std::string& path) {
    GLint succeeded = GL_FALSE;
    query(object, status, &succeeded);
    if (succeeded)
        return;
    // Zeroed, so an empty log still reads as a string; a longer one is cut to fit.
    std::array<char, 4096> log{};
    readLog(object, log.size(), nullptr, log.data());
    Content::Fail(path, log.data());
}

GlProgram Link(ShaderFile file, Features features) {
    const std::string path = fmt::format("shaders/{}.glsl", fileNames[static_cast<std::size_t>(file)]);
    // The defines precede common.glsl, so that it can test them as well as the shader itself.
    std::string body = file == ShaderFile::Mesh || file == ShaderFile::Shape ? "" : "#define WHOLE_TARGET\n";
    for (std::size_t i = 0; i < featureNames.size(); ++i)
        if (features >> i & 1)
            body += fmt::format("#define {}\n", featureNames[i]);
    // Restarts the line count, so that the driver's messages give lines of the shader's own file.
    // The directive must begin a line, so common.glsl has to end with a newline.
    body += Content::ReadText("shaders/common.glsl") + "#line 1\n" + Content::ReadText(path);

    const GLuint program = glCreateProgram();
    for (const auto& [stage, name] : {std::pair{GL_VERTEX_SHADER, "VERTEX"}, {GL_FRAGMENT_SHADER, "FRAGMENT"}}) {
        // GLSL wants #version ahead of everything else, so it is put on here and not in the files.
        const std::string source = fmt::format("#version 300 es\n#define {}\n{}", name, body);
        const char* text = source.c_str();
        const GLuint shader = glCreateShader(static_cast<GLenum>(stage));
        glShaderSource(shader, 1, &text, nullptr);
        glCompileShader(shader);
        Check(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog, path);
        glAttachShader(program, shader);
        // The shader is only marked for deletion while attached, and goes with the program.
        glDeleteShader(shader);
    }
    glLinkProgram(program);
    Check(program, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog, path);

    const auto at = [program](const char* name) { return glGetUniformLocation(program, name); };
    // `glUniform1i` writes to the program in use. The units then stay with the program and need no
    // setting again.
    glUseProgram(program);
    for (std::size_t unit = 0; unit < samplerNames.size(); ++unit)
        glUniform1i(at(samplerNames[unit]), static_cast<GLint>(unit));
    // A uniform that this variant lacks has location -1, which the glUniform calls ignore.
    return {program, at("transform"), at("matrices"), at("tint"), at("glow"), at("shape")};
}

} // namespace

void BindTexture(TextureUnit unit, GLuint texture) {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, texture);
}

GlPrograms::~GlPrograms() {
    for (const auto& [key, program] : programs)
        glDeleteProgram(program.name);
}

void GlPrograms::Prepare(ShaderFile file, Features features) {
    // Without this, a second `Link` would make a program that the map refuses and nobody deletes.
    if (programs.contains({file, features}))
        return;
    programs.emplace(std::pair{file, features}, Link(file, features));
    // Linking leaves the new program in use.
    current = nullptr;
}

const GlProgram& GlPrograms::Use(ShaderFile file, Features features) {
    auto found = programs.find({file, features});
    if (found == programs.end())
        found = programs.emplace(std::pair{file, features}, Link(file, features)).first;
    // Compares addresses, which hold because a map never moves its entries. After `Prepare` the
    // old value is null, so the program is bound again.
    if (std::exchange(current, &found->second) != &found->second)
        glUseProgram(current->name);
    return *current;
}

} // namespace ironhold
