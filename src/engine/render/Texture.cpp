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

Texture::Texture(Pixels size, PixelFormat format) : size(size), format(format) {}

void Texture::Write(Pixels corner, Pixels extent, std::span<const std::uint8_t> rows) {
    const auto length = static_cast<std::size_t>(extent.x * extent.y * BytesPerPixel(format));
    patches.push_back({corner, extent, {rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(length)}, ++version});
    patchBytes += length;
    // Writes over the same pixels again would otherwise pile up without end. The flattened picture counts too, so
    // that it is laid down again only once as much again has been written, rather than on every write after it.
    if (patchBytes > 2 * static_cast<std::size_t>(size.x * size.y * BytesPerPixel(format)))
        Flatten();
}

std::span<const Texture::Patch> Texture::WrittenSince(int oldVersion) const {
    const auto first = std::ranges::upper_bound(patches, oldVersion, {}, &Patch::version);
    return {first, patches.end()};
}

void Texture::Flatten() {
    const int stride = BytesPerPixel(format);
    Patch whole{{0, 0}, size, std::vector<std::uint8_t>(static_cast<std::size_t>(size.x * size.y * stride)), version};
    for (const Patch& patch : patches)
        for (int row = 0; row < patch.extent.y; ++row)
            std::copy_n(patch.bytes.begin() + row * patch.extent.x * stride, patch.extent.x * stride,
                        whole.bytes.begin() + ((patch.corner.y + row) * size.x + patch.corner.x) * stride);
    patchBytes = whole.bytes.size();
    patches.clear();
    patches.push_back(std::move(whole));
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
