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
/// drawn, so it can be made and changed without one. It keeps only what was written, which is all that a device needs:
/// an atlas that is mostly empty costs little more than the pictures on it.
class Texture {
public:
    /// A rectangle as it was written, its rows tightly packed.
    struct Patch {
        Pixels corner;
        Pixels extent;
        std::vector<std::uint8_t> bytes;
        /// The texture's version once it was written.
        int version;
    };

    /// It starts transparent.
    Texture(Pixels size, PixelFormat format);
    virtual ~Texture() = default;

    Pixels Size() const { return size; }
    PixelFormat Format() const { return format; }
    /// Replaces a rectangle, which must lie inside, with tightly packed rows.
    void Write(Pixels corner, Pixels extent, std::span<const std::uint8_t> rows);

    /// False for a render texture, which the device draws into.
    bool HoldsPixels() const { return holdsPixels; }
    /// Rises with every change.
    int Version() const { return version; }
    /// What was written since it had `oldVersion`, oldest first: laid over a transparent picture in that order, all
    /// of them make the picture.
    std::span<const Patch> WrittenSince(int oldVersion) const;

protected:
    explicit Texture(Pixels size) : size(size), holdsPixels(false) {}

    int version = 0;

private:
    /// Lays every patch into one that covers the whole picture.
    void Flatten();

    Pixels size;
    PixelFormat format = PixelFormat::Rgba;
    bool holdsPixels = true;
    std::vector<Patch> patches;
    std::size_t patchBytes = 0;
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
