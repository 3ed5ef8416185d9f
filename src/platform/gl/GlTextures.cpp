#include "platform/gl/GlTextures.h"

#include "platform/gl/GlPrograms.h"

namespace ironhold {
namespace {

/// Pictures are seldom drawn at less than a quarter of their size, and an atlas's gutters allow no more.
constexpr int pictureLevels = 3;

/// Rows of transparent pixels to lay over a new picture a band at a time, so that clearing one costs little memory.
constexpr int clearingRows = 64;

/// Makes the bound texture transparent: only what has been written is handed over, and a new texture holds anything.
void Clear(Pixels size, GLenum format) {
    const int bytesPerPixel = format == GL_RGBA ? 4 : 1;
    const std::vector<std::uint8_t> nothing(
        static_cast<std::size_t>(size.x * std::min(size.y, clearingRows) * bytesPerPixel));
    for (int row = 0; row < size.y; row += clearingRows)
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, row, size.x, std::min(clearingRows, size.y - row), format,
                        GL_UNSIGNED_BYTE, nothing.data());
}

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
    if (!texture->HoldsPixels())
        return blank.color;

    const Pixels size = texture->Size();
    const bool isPicture = texture->Format() == PixelFormat::Rgba;
    const GLenum format = isPicture ? GL_RGBA : GL_RED;
    const int levels = isPicture && std::max(size.x, size.y) >= 1 << pictureLevels ? pictureLevels : 1;
    if (!copy.target.color) {
        copy.target.color = CreateTexture(size, isPicture ? GL_RGBA8 : GL_R8, GL_LINEAR, levels);
        Clear(size, format);
    }

    BindTexture(TextureUnit::Scratch, copy.target.color);
    for (const Texture::Patch& patch : texture->WrittenSince(std::exchange(copy.version, texture->Version())))
        glTexSubImage2D(GL_TEXTURE_2D, 0, patch.corner.x, patch.corner.y, patch.extent.x, patch.extent.y, format,
                        GL_UNSIGNED_BYTE, patch.bytes.data());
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
