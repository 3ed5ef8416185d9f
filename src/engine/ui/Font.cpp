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

class Library {
public:
    static FT_Library Get() {
        static const Library library;
        return library.handle;
    }

private:
    Library() {
        FT_Init_FreeType(&handle);
        const auto spread = static_cast<FT_Int>(Font::fieldReach * emPixels);
        FT_Property_Set(handle, "bsdf", "spread", &spread);
    }
    ~Library() { FT_Done_FreeType(handle); }

    FT_Library handle = nullptr;
};

/// Every font's letters share a page, and so a draw call, until it is full.
class Atlas {
public:
    Font::Picture Add(const FT_Bitmap& bitmap, const Rect& bounds) {
        const Pixels size{bitmap.width, bitmap.rows};
        if (next.x + size.x > pagePixels.x)
            next = {0, bottom};
        if (!page || next.y + size.y > pagePixels.y) {
            page = std::make_shared<Texture>(pagePixels, PixelFormat::Single);
            next = {0, 0};
            bottom = 0;
        }
        const Pixels corner = std::exchange(next, next + Pixels{size.x + 1, 0});
        bottom = std::max(bottom, corner.y + size.y + 1);
        for (int row = 0; row < size.y; ++row)
            page->Write(corner + Pixels{0, row}, {size.x, 1}, {bitmap.buffer + row * bitmap.pitch, bitmap.width});

        const Vec2 first = Vec2{corner} / Vec2{pagePixels};
        const Vec2 last = Vec2{corner + size} / Vec2{pagePixels};
        return {page, bounds, {{first.x, last.y}, {last.x, first.y}}};
    }

private:
    std::shared_ptr<Texture> page;
    Pixels next{0};
    int bottom = 0;
};

Font::Picture Render(FT_Face face, unsigned index) {
    // A field is made much faster from the rendered bitmap than from the outline.
    FT_GlyphSlot slot = face->glyph;
    if (FT_Load_Glyph(face, index, loadFlags | FT_LOAD_RENDER) != 0 || slot->bitmap.rows == 0 ||
        FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) != 0)
        return {};

    static Atlas atlas;
    const Vec2 size{slot->bitmap.width, slot->bitmap.rows};
    const Vec2 corner = Vec2{slot->bitmap_left, slot->bitmap_top} - Vec2{0, size.y};
    return atlas.Add(slot->bitmap, {corner / float{emPixels}, (corner + size) / float{emPixels}});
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
        if (FT_New_Face(Library::Get(), file.c_str(), 0, &face->handle) == 0 &&
            FT_Set_Pixel_Sizes(face->handle, 0, emPixels) == 0)
            faces.push_back(std::move(face));
    }
    if (faces.empty())
        Content::Fail("theme.json", "none of the fonts of a typeface is installed");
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
    if (!glyph.picture)
        glyph.picture = Render(glyph.face->handle, glyph.index);
    return *glyph.picture;
}

} // namespace ironhold
