#include "platform/gl/GlTextures.h"

#include "platform/gl/GlPrograms.h"

namespace ironhold {
namespace {

/// Pictures are seldom drawn at less than a quarter of their size, and an atlas's gutters allow no more.
constexpr int pictureLevels = 3;

} // namespace

GlTextures::GlTextures() : blank(GlTarget::Create(Pixels{1}, GlTarget::Kind::Color)) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

GLuint GlTextures::ForSampling(const std::shared_ptr<const Texture>& texture) {
    if (!texture)
        return blank.color;
    Copy& copy = Find(texture);
    if (copy.version == texture->Version())
        return copy.target.color;
    if (texture->Bytes().empty())
        return blank.color;

    const Pixels size = texture->Size();
    const bool isPicture = texture->Format() == PixelFormat::Rgba;
    const int levels = isPicture && std::max(size.x, size.y) >= 1 << pictureLevels ? pictureLevels : 1;
    if (!copy.target.color)
        copy.target.color = CreateTexture(size, isPicture ? GL_RGBA8 : GL_R8, GL_LINEAR, levels);

    const auto [first, end] = texture->RowsWrittenSince(std::exchange(copy.version, texture->Version()));
    BindTexture(TextureUnit::Scratch, copy.target.color);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, size.x, end - first, isPicture ? GL_RGBA : GL_RED, GL_UNSIGNED_BYTE,
                    texture->Bytes().data() + first * size.x * (isPicture ? 4 : 1));
    if (levels > 1)
        glGenerateMipmap(GL_TEXTURE_2D);
    return copy.target.color;
}

const GlTarget& GlTextures::ForDrawing(const std::shared_ptr<const Texture>& texture) {
    Copy& copy = Find(texture);
    if (std::exchange(copy.version, texture->Version()) != texture->Version())
        copy.target = GlTarget::Create(texture->Size(), GlTarget::Kind::Color);
    return copy.target;
}

void GlTextures::Sweep() {
    std::erase_if(copies, [](const auto& entry) { return entry.second.original.expired(); });
}

GlTextures::Copy& GlTextures::Find(const std::shared_ptr<const Texture>& texture) {
    Copy& copy = copies[texture.get()];
    if (copy.original.expired()) // New, or left by an earlier texture at the same address.
        copy = {texture};
    return copy;
}

} // namespace ironhold
