#pragma once

#include "engine/base/Color.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace ironhold {

/// A size or a position in pixels.
using Pixels = glm::ivec2;

/// Colours in memory, the top row first.
struct Bitmap {
    Pixels size{0};
    std::vector<Color32> pixels;

    Color32 At(int x, int y) const { return pixels[static_cast<std::size_t>(y * size.x + x)]; }
};

enum class PixelFormat {
    Rgba,  // Four bytes, the colour already multiplied by alpha.
    Single // One byte, for distance fields.
};

/// A picture to draw with, always held by `std::shared_ptr`. Row 0 lies at v = 0. The device copies it when it is next
/// drawn, so it can be made and changed without one.
class Texture {
public:
    /// It starts transparent.
    Texture(Pixels size, PixelFormat format);
    virtual ~Texture() = default;

    Pixels Size() const { return size; }
    PixelFormat Format() const { return format; }
    /// Replaces a rectangle, which must lie inside, with tightly packed rows.
    void Write(Pixels corner, Pixels extent, std::span<const std::uint8_t> rows);

    /// Empty for a render texture.
    std::span<const std::uint8_t> Bytes() const { return bytes; }
    /// Rises with every change.
    int Version() const { return version; }
    /// The first row written since it had `oldVersion`, and the row after the last.
    std::pair<int, int> RowsWrittenSince(int oldVersion) const;

protected:
    explicit Texture(Pixels size) : size(size) {}

    int version = 0;

private:
    Pixels size;
    PixelFormat format = PixelFormat::Rgba;
    std::vector<std::uint8_t> bytes;
    std::vector<int> rowVersions;
};

/// What a camera draws into. The bottom of the picture lies at v = 0, and it is transparent until drawn into.
class RenderTexture : public Texture {
public:
    /// With `samples` above 1 its edges are smoothed.
    explicit RenderTexture(Pixels size, int samples = 1) : Texture(size), samples(samples) {}

    /// One from the app's pool. Dropping every pointer to it is what gives it back.
    static std::shared_ptr<RenderTexture> Temporary(Pixels size, int samples = 1);

    int Samples() const { return samples; }

private:
    int samples;
};

} // namespace ironhold
