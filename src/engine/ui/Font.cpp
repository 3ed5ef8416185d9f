#include "engine/ui/Font.h"

#include "engine/base/Content.h"
#include "engine/ui/Theme.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H

namespace ironhold {
namespace {

constexpr int emPixels = 64;
constexpr FT_Int32 loadFlags = FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;
constexpr float fixedPointOne = 64;
constexpr Pixels pagePixels{2048, 1024};

/// FreeType is safe across threads only where each has a library of its own.
class Library {
public:
    Library() {
        FT_Init_FreeType(&handle);
        const auto spread = static_cast<FT_Int>(Font::fieldReach * emPixels);
        FT_Property_Set(handle, "bsdf", "spread", &spread);
    }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    ~Library() { FT_Done_FreeType(handle); }

    /// The main thread's.
    static FT_Library Get() {
        static const Library library;
        return library.handle;
    }

    FT_Library handle = nullptr;
};

/// Every font's letters share a page, and so a draw call, until it is full.
class Atlas {
public:
    Font::Picture Add(const unsigned char* pixels, int pitch, Pixels size, const Rect& bounds) {
        if (next.x + size.x > pagePixels.x)
            next = {0, bottom};
        if (!page || next.y + size.y > pagePixels.y) {
            page = std::make_shared<Texture>(pagePixels, PixelFormat::Single);
            next = {0, 0};
            bottom = 0;
        }
        const Pixels corner = std::exchange(next, next + Pixels{size.x + 1, 0});
        bottom = std::max(bottom, corner.y + size.y + 1);
        // In one piece, since the page keeps each write as it was made.
        const auto width = static_cast<std::size_t>(size.x);
        std::vector<unsigned char> rows;
        if (pitch != size.x) {
            rows.resize(width * static_cast<std::size_t>(size.y));
            for (int row = 0; row < size.y; ++row)
                std::copy_n(pixels + row * pitch, width, rows.begin() + static_cast<std::ptrdiff_t>(row * size.x));
            pixels = rows.data();
        }
        page->Write(corner, size, {pixels, width * static_cast<std::size_t>(size.y)});

        const Vec2 first = Vec2{corner} / Vec2{pagePixels};
        const Vec2 last = Vec2{corner + size} / Vec2{pagePixels};
        return {page, bounds, {{first.x, last.y}, {last.x, first.y}}};
    }

private:
    std::shared_ptr<Texture> page;
    Pixels next{0};
    int bottom = 0;
};

Atlas& TheAtlas() {
    static Atlas atlas;
    return atlas;
}

/// Leaves the letter's field in the face's glyph slot. False for a blank.
bool RenderField(FT_Face face, unsigned index) {
    // A field is made much faster from the rendered bitmap than from the outline.
    FT_GlyphSlot slot = face->glyph;
    return FT_Load_Glyph(face, index, loadFlags | FT_LOAD_RENDER) == 0 && slot->bitmap.rows != 0 &&
           FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) == 0;
}

Rect BoundsOf(FT_GlyphSlot slot) {
    const Vec2 size{slot->bitmap.width, slot->bitmap.rows};
    const Vec2 corner = Vec2{slot->bitmap_left, slot->bitmap_top} - Vec2{0, size.y};
    return {corner / float{emPixels}, (corner + size) / float{emPixels}};
}

Font::Picture Render(FT_Face face, unsigned index) {
    if (!RenderField(face, index))
        return {};
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    return TheAtlas().Add(bitmap.buffer, bitmap.pitch, {bitmap.width, bitmap.rows}, BoundsOf(face->glyph));
}

FT_Face Open(FT_Library library, const std::string& file) {
    FT_Face face = nullptr;
    if (FT_New_Face(library, file.c_str(), 0, &face) != 0)
        return nullptr;
    if (FT_Set_Pixel_Sizes(face, 0, emPixels) != 0) {
        FT_Done_Face(face);
        return nullptr;
    }
    return face;
}

} // namespace

struct Font::Face {
    FT_Face handle = nullptr;

    ~Face() { FT_Done_Face(handle); }
};

Font& Font::Of(Typeface typeface) {
    static Font title{Theme::Get().titleFonts};
    static Font body{Theme::Get().bodyFonts};
    return typeface == Typeface::Title ? title : body;
}

Font::Font(const std::vector<std::string>& files) {
    for (const std::string& file : files) {
        auto face = std::make_unique<Face>();
        face->handle = Open(Library::Get(), file);
        if (face->handle)
            faces.push_back(std::move(face));
    }
    if (faces.empty())
        Content::Fail("theme.json", "none of the fonts of a typeface is installed");
    // The advances of the printable letters, and the space, are known from the start: the first text of a fight to
    // measure a letter would otherwise make its entry in the middle of a frame.
    for (char32_t character = ' '; character <= lastWarmed; ++character)
        Find(character);
    // A field takes over a millisecond to make: a frame that showed several new letters would miss its time.
    warmer = std::jthread{[this, files](const std::stop_token& stop) { WarmAll(files, stop); }};
}

void Font::WarmAll(const std::vector<std::string>& files, const std::stop_token& stop) {
    const Library library;
    std::vector<std::unique_ptr<Face>> own;
    for (const std::string& file : files) {
        auto face = std::make_unique<Face>();
        face->handle = Open(library.handle, file);
        if (face->handle)
            own.push_back(std::move(face));
    }
    if (own.empty())
        return;

    for (char32_t character = firstWarmed; character <= lastWarmed && !stop.stop_requested(); ++character) {
        // The same face as the main thread would choose.
        FT_Face face = nullptr;
        unsigned index = 0;
        for (std::size_t i = 0; i < own.size() && index == 0; ++i) {
            face = own[i]->handle;
            index = FT_Get_Char_Index(face, character);
        }
        Warmed& slot = warmed[character - firstWarmed];
        if (RenderField(face, index)) {
            const FT_Bitmap& bitmap = face->glyph->bitmap;
            slot.field.width = static_cast<int>(bitmap.width);
            slot.field.rows = static_cast<int>(bitmap.rows);
            slot.field.bounds = BoundsOf(face->glyph);
            for (unsigned row = 0; row < bitmap.rows; ++row) {
                const unsigned char* start = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
                slot.field.pixels.insert(slot.field.pixels.end(), start, start + bitmap.width);
            }
        }
        slot.ready.store(true, std::memory_order_release);
    }
}

Font::~Font() = default;

Font::Glyph& Font::Find(char32_t character) {
    if (const auto known = glyphs.find(character); known != glyphs.end())
        return known->second;

    // A character that no font has is shown as the last one's empty box.
    Glyph glyph{};
    for (std::size_t i = 0; i < faces.size() && glyph.index == 0; ++i)
        glyph = {faces[i].get(), FT_Get_Char_Index(faces[i]->handle, character)};
    if (FT_Load_Glyph(glyph.face->handle, glyph.index, loadFlags) == 0)
        glyph.advance = static_cast<float>(glyph.face->handle->glyph->advance.x) / fixedPointOne / emPixels;
    return glyphs[character] = glyph;
}

const Font::Picture& Font::PictureOf(char32_t character) {
    Glyph& glyph = Find(character);
    if (glyph.picture)
        return *glyph.picture;
    if (character >= firstWarmed && character <= lastWarmed) {
        Warmed& slot = warmed[character - firstWarmed];
        if (slot.ready.load(std::memory_order_acquire)) {
            Field& field = slot.field;
            glyph.picture = field.rows == 0 ? Picture{}
                                            : TheAtlas().Add(field.pixels.data(), field.width,
                                                             {field.width, field.rows}, field.bounds);
            field.pixels = {};
            return *glyph.picture;
        }
    }
    glyph.picture = Render(glyph.face->handle, glyph.index);
    return *glyph.picture;
}

void Font::PrepareLetters() {
    for (char32_t character = firstWarmed; character <= lastWarmed; ++character)
        if (warmed[character - firstWarmed].ready.load(std::memory_order_acquire))
            PictureOf(character);
}

} // namespace ironhold
