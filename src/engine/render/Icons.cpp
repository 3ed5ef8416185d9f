/*
 * Finds icons by name and rasterises each at the sizes asked for, once a device exists. Get looks
 * in the cache by name and rounded size, and on a miss has the Atlas copy the bitmap into a shared
 * texture page. The icon holds a share in its page, so a full page lives on after the Atlas has
 * moved to a new one.
 */
#include "engine/render/Icons.h"

#include "engine/base/Content.h"
#include "engine/base/Log.h"
#include "engine/render/Graphics.h"

#include <bit>

namespace ironhold::Icons {
namespace {

constexpr int atlasPixels = 2048;
constexpr int maxPixels = 1024;
/// Keeps neighbours apart when the atlas is drawn shrunk.
constexpr int gutter = 8;

const auto& Files() {
    static const auto files = Content::List("icons", ".svg");
    return files;
}

/// Packs pictures onto shelves, and opens another page when one is full.
class Atlas {
public:
    Icon Add(Bitmap bitmap) {
        // Half the gutter lies on each side: a 128 by 128 picture reserves 136 by 136 and starts 4
        // pixels in.
        const Pixels corner = Reserve(bitmap.size + gutter) + gutter / 2;
        // Multiplies the colour by its alpha: a channel of 200 at alpha 128 becomes 100.
        for (Color32& pixel : bitmap.pixels)
            for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
                *channel = static_cast<std::uint8_t>(*channel * pixel.a / 255);
        page->Write(corner, bitmap.size,
                    {reinterpret_cast<const std::uint8_t*>(bitmap.pixels.data()), bitmap.pixels.size() * 4});

        const Vec2 top = Vec2{corner} / float{atlasPixels};
        const Vec2 bottom = Vec2{corner + bitmap.size} / float{atlasPixels};
        const Vec2 size{bitmap.size};
        // The y values are swapped because rows count downward while `min` is the bottom left
        // corner.
        return {page, {{top.x, bottom.y}, {bottom.x, top.y}}, size.x / size.y};
    }

private:
    struct Shelf {
        Pixels next;
        int height;
    };

    Pixels Reserve(Pixels size) {
        // A shelf may be less than twice as high as the picture, so that small ones do not waste
        // tall shelves: 136 fits on heights 136 to 271.
        const auto suits = [size](const Shelf& shelf) {
            return shelf.height >= size.y && shelf.height < size.y * 2 && shelf.next.x + size.x <= atlasPixels;
        };
        auto shelf = std::find_if(shelves.begin(), shelves.end(), suits);
        if (shelf == shelves.end()) {
            // New shelves go at the end, so the last is the lowest and its foot is where free
            // space begins.
            int top = shelves.empty() ? 0 : shelves.back().next.y + shelves.back().height;
            if (!page || top + size.y > atlasPixels) {
                page = std::make_shared<Texture>(Pixels{atlasPixels}, PixelFormat::Rgba);
                // The shelves describe the current page only. The largest picture, 1024 plus the
                // gutter, fits on an empty one.
                shelves.clear();
                top = 0;
            }
            shelf = shelves.insert(shelves.end(), {{0, top}, size.y});
        }
        return std::exchange(shelf->next, shelf->next + Pixels{size.x, 0});
    }

    std::shared_ptr<Texture> page;
    std::vector<Shelf> shelves;
};

struct Cache {
    Atlas atlas;
    /// By name, and then by size.
    std::map<std::string, std::map<int, Icon>, std::less<>> icons;
};

} // namespace

bool Has(std::string_view name) {
    return Files().contains(name);
}

const Icon& Get(std::string_view name, int pixels) {
    Cache& cache = App::Static<Cache>();
    const auto file = Files().find(name);
    auto sizes = cache.icons.find(name);
    if (sizes == cache.icons.end()) {
        sizes = cache.icons.try_emplace(std::string{name}).first;
        if (file == Files().end())
            Log::Error("There is no icon named \"{}\"", name);
    }

    // Rounding up to a power of two limits how many sizes are kept: 50 gives 128, 200 gives 256
    // and 5000 gives 1024.
    pixels = static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::clamp(pixels, defaultPixels, maxPixels))));
    // Entries of a map stay where they are, so the returned reference outlives later calls. One
    // made without a device stays empty and is filled by the first call that has one.
    Icon& icon = sizes->second[pixels];
    if (GraphicsDevice* device = Graphics::Device(); device && !icon.texture && file != Files().end()) {
        Result<Bitmap> bitmap = device->Rasterise(Content::Root() / file->second, pixels);
        if (!bitmap)
            Content::Fail(file->second, bitmap.Error());
        icon = cache.atlas.Add(std::move(*bitmap));
    }
    return icon;
}

} // namespace ironhold::Icons
