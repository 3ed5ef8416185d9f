/*
 * Makes textures of fixed size and the framebuffers that draw into them. `Create` binds the new
 * framebuffer before it attaches anything, and returns with it still bound, so a caller in the
 * middle of drawing elsewhere must bind its own target again.
 */
#include "platform/gl/GlTarget.h"

#include "platform/gl/GlPrograms.h"

namespace ironhold {

GlTexture CreateTexture(Pixels size, GLenum format, GLint filter, int levels) {
    GlTexture texture = GlTexture::Create();
    BindTexture(TextureUnit::Scratch, texture);
    glTexStorage2D(GL_TEXTURE_2D, levels, format, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

GlTarget GlTarget::Create(Pixels size, Kind kind) {
    GlTarget target{size, GlFramebuffer::Create()};
    target.Bind();
    if (kind == Kind::Shadow) {
        target.depth = CreateTexture(size, GL_DEPTH_COMPONENT16, GL_LINEAR);
        // Works on the texture that `CreateTexture` left bound. Depth can be filtered linearly
        // only with comparison on; otherwise the texture counts as incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, target.depth, 0);
        return target;
    }

    target.color = CreateTexture(size, GL_RGBA8, GL_LINEAR);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.color, 0);
    if (kind == Kind::ColorAndDepth) {
        target.depth = CreateTexture(size, GL_DEPTH24_STENCIL8, GL_NEAREST);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D, target.depth, 0);
    }
    // New storage holds anything. Only colour is cleared here, not depth or stencil.
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    return target;
}

void GlTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // GL keeps one viewport for all framebuffers, so it has to change with them.
    glViewport(0, 0, size.x, size.y);
}

} // namespace ironhold
