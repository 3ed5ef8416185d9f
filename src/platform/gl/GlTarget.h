#pragma once

#include "engine/render/Texture.h"
#include "platform/gl/GlHandle.h"

namespace ironhold {

/// Somewhere to draw. One without a framebuffer is the screen.
struct GlTarget {
    enum class Kind { Color, ColorAndDepth, Shadow };

    /// A new one has transparent colour.
    static GlTarget Create(Pixels size, Kind kind);

    void Bind() const;

    Pixels size{0};
    GlFramebuffer framebuffer;
    GlTexture color;
    GlTexture depth;
};

/// A texture that is clamped at its edges, left bound for uploads.
GlTexture CreateTexture(Pixels size, GLenum format, GLint filter, int levels = 1);

} // namespace ironhold
