/*
 * Loads an SVG into a bitmap of 32-bit RGBA pixels and saves such a bitmap as a PNG, each by way
 * of a temporary SDL surface and with SDL's error text as the failure.
 */
#include "platform/window/ImageFiles.h"

#include <SDL_image.h>

namespace ironhold::ImageFiles {
namespace {

using SurfacePointer = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int bytesPerPixel = sizeof(Color32);

} // namespace

Result<Bitmap> ReadSvg(const std::filesystem::path& file, int pixels) {
    SDL_RWops* stream = SDL_RWFromFile(file.c_str(), "rb");
    if (!stream)
        return Failure{SDL_GetError()};
    const SurfacePointer surface{IMG_LoadSizedSVG_RW(stream, pixels, pixels), SDL_FreeSurface};
    // Loading leaves the stream open, so it is closed here, before the check, whether or not there
    // is an image.
    SDL_RWclose(stream);
    if (!surface)
        return Failure{SDL_GetError()};

    // Rounding up may have added a row or a column.
    const Pixels size = glm::min(Pixels{surface->w, surface->h}, pixels);
    Bitmap bitmap{size, std::vector<Color32>(static_cast<std::size_t>(size.x * size.y))};
    // A 257 by 128 surface for 256 pixels gives a 256 by 128 bitmap: the extra column is left out,
    // while the pitch still steps over whole source rows.
    if (SDL_ConvertPixels(size.x, size.y, surface->format->format, surface->pixels, surface->pitch,
                          SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), size.x * bytesPerPixel) != 0)
        return Failure{SDL_GetError()};
    return bitmap;
}

// The surface borrows the bitmap's memory, and freeing it leaves the pixels alone.
Status WritePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    // SDL only reads the pixels, but has no surface that says so.
    const SurfacePointer surface{
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(bitmap.pixels.data()), bitmap.size.x, bitmap.size.y,
                                           bytesPerPixel * 8, bitmap.size.x * bytesPerPixel, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface};
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
        return Failure{SDL_GetError()};
    return {};
}

} // namespace ironhold::ImageFiles
