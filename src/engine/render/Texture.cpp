#include "engine/render/Texture.h"

#include "engine/base/App.h"

#include <algorithm>

namespace ironhold {
namespace {

/// How many textures that nobody holds the pool keeps.
constexpr int maxIdleTextures = 16;

struct TexturePool {
    std::vector<std::shared_ptr<RenderTexture>> textures;
};

int BytesPerPixel(PixelFormat format) {
    return format == PixelFormat::Rgba ? 4 : 1;
}

} // namespace

Texture::Texture(Pixels size, PixelFormat format)
    : size(size), format(format), bytes(static_cast<std::size_t>(size.x * size.y * BytesPerPixel(format))),
      rowVersions(static_cast<std::size_t>(size.y)) {}

void Texture::Write(Pixels corner, Pixels extent, std::span<const std::uint8_t> rows) {
    const int stride = BytesPerPixel(format);
    for (int row = 0; row < extent.y; ++row)
        std::copy_n(rows.begin() + row * extent.x * stride, extent.x * stride,
                    bytes.begin() + ((corner.y + row) * size.x + corner.x) * stride);
    std::fill_n(rowVersions.begin() + corner.y, extent.y, ++version);
}

std::pair<int, int> Texture::RowsWrittenSince(int oldVersion) const {
    const auto isNewer = [oldVersion](int rowVersion) { return rowVersion > oldVersion; };
    const auto end = std::find_if(rowVersions.rbegin(), rowVersions.rend(), isNewer).base();
    const auto first = std::find_if(rowVersions.begin(), end, isNewer);
    return {first - rowVersions.begin(), end - rowVersions.begin()};
}

std::shared_ptr<RenderTexture> RenderTexture::Temporary(Pixels size, int samples) {
    auto& textures = App::Static<TexturePool>().textures;
    for (const auto& texture : textures) {
        if (texture.use_count() == 1 && texture->Size() == size && texture->samples == samples) {
            ++texture->version; // Tells the device to wipe the last holder's picture.
            return texture;
        }
    }
    int idle = 0;
    std::erase_if(textures, [&](const auto& texture) { return texture.use_count() == 1 && ++idle > maxIdleTextures; });
    return textures.emplace_back(std::make_shared<RenderTexture>(size, samples));
}

} // namespace ironhold
