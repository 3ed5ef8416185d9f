#pragma once

#include <GLES3/gl3.h>

#include <utility>

namespace ironhold {

/// Owns one OpenGL object of a kind that is made and deleted in arrays. It starts empty.
template <auto generate, auto destroy>
class GlHandle {
public:
    GlHandle() = default;
    GlHandle(GlHandle&& other) noexcept : name(std::exchange(other.name, 0)) {}
    GlHandle& operator=(GlHandle other) noexcept {
        std::swap(name, other.name);
        return *this;
    }
    ~GlHandle() {
        if (name != 0)
            destroy(1, &name);
    }

    static GlHandle Create() {
        GlHandle handle;
        generate(1, &handle.name);
        return handle;
    }

    operator GLuint() const { return name; }

private:
    GLuint name = 0;
};

using GlBuffer = GlHandle<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlHandle<glGenFramebuffers, glDeleteFramebuffers>;
using GlTexture = GlHandle<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlHandle<glGenVertexArrays, glDeleteVertexArrays>;

} // namespace ironhold
