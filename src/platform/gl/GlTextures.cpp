#include "platform/gl/GlTextures.h"

#include "platform/gl/GlPrograms.h"

#include <algorithm>

namespace ironhold {
namespace {

/// Pictures are seldom drawn at less than a quarter of their size, and an atlas's gutters allow no more.
constexpr int pictureLevels = 3;
/// A pixel of the smallest level covers this many of the picture's along each side.
constexpr int levelSpan = 1 << (pictureLevels - 1);
constexpr int pictureBytesPerPixel = 4;

/// Rows of transparent pixels to lay over a new picture a band at a time, so that clearing one costs little memory.
constexpr int clearingRows = 64;

/// Makes a level of the bound texture transparent: only what has been written is handed over, and a new texture holds
/// anything.
void Clear(Pixels size, GLenum format, int level = 0) {
    const int bytesPerPixel = format == GL_RGBA ? pictureBytesPerPixel : 1;
    const std::vector<std::uint8_t> nothing(
        static_cast<std::size_t>(size.x * std::min(size.y, clearingRows) * bytesPerPixel));
    for (int row = 0; row < size.y; row += clearingRows)
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, row, size.x, std::min(clearingRows, size.y - row), format,
                        GL_UNSIGNED_BYTE, nothing.data());
}

/// Hands the bound picture's smaller levels the part that a patch changed, each pixel the mean of four of the level
/// above. The patch is widened to whole pixels of the smallest level with transparent ones, which is what lies round a
/// picture on an atlas (its gutters are wider), so only the patch is read. Asking the driver to make the levels would
/// read the whole picture on every change, and the software renderer's first making of them stalls the game thread
/// for a third of a second or more.
void WriteLevels(const Texture::Patch& patch, Pixels size) {
    const Pixels first = patch.corner / levelSpan * levelSpan;
    const Pixels end = glm::min((patch.corner + patch.extent + levelSpan - 1) / levelSpan * levelSpan, size);
    Pixels extent = end - first;
    std::vector<std::uint8_t> level(static_cast<std::size_t>(extent.x * extent.y * pictureBytesPerPixel));
    const auto rowBytes = static_cast<std::size_t>(patch.extent.x * pictureBytesPerPixel);
    for (int y = 0; y < patch.extent.y; ++y)
        std::copy_n(patch.bytes.begin() + static_cast<std::ptrdiff_t>(y * rowBytes), rowBytes,
                    level.begin() +
                        ((patch.corner.y - first.y + y) * extent.x + patch.corner.x - first.x) * pictureBytesPerPixel);

    for (int index = 1; index < pictureLevels; ++index) {
        const Pixels half = extent / 2;
        std::vector<std::uint8_t> smaller(static_cast<std::size_t>(half.x * half.y * pictureBytesPerPixel));
        const auto at = [&](int x, int y, int channel) {
            return int{level[static_cast<std::size_t>((y * extent.x + x) * pictureBytesPerPixel + channel)]};
        };
        for (int y = 0; y < half.y; ++y)
            for (int x = 0; x < half.x; ++x)
                for (int channel = 0; channel < pictureBytesPerPixel; ++channel)
                    smaller[static_cast<std::size_t>((y * half.x + x) * pictureBytesPerPixel + channel)] =
                        static_cast<std::uint8_t>((at(2 * x, 2 * y, channel) + at(2 * x + 1, 2 * y, channel) +
                                                   at(2 * x, 2 * y + 1, channel) + at(2 * x + 1, 2 * y + 1, channel) +
                                                   2) /
                                                  4);
        glTexSubImage2D(GL_TEXTURE_2D, index, first.x >> index, first.y >> index, half.x, half.y, GL_RGBA,
                        GL_UNSIGNED_BYTE, smaller.data());
        level = std::move(smaller);
        extent = half;
    }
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
        for (int level = 0; level < levels; ++level)
            Clear(glm::max(size >> level, 1), format, level);
    }

    BindTexture(TextureUnit::Scratch, copy.target.color);
    for (const Texture::Patch& patch : texture->WrittenSince(std::exchange(copy.version, texture->Version()))) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, patch.corner.x, patch.corner.y, patch.extent.x, patch.extent.y, format,
                        GL_UNSIGNED_BYTE, patch.bytes.data());
        if (levels > 1)
            WriteLevels(patch, size);
    }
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
