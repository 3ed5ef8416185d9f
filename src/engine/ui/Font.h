#pragma once

#include "engine/render/Texture.h"
#include "engine/ui/TextBlock.h"

#include <optional>
#include <unordered_map>

namespace ironhold {

/// A typeface's letters as distance fields. Lengths are ems. Fonts never change, so they serve every app.
class Font {
public:
    /// How far the field reaches beyond a letter's edge.
    static constexpr float fieldReach = 0.1875f;

    struct Picture {
        /// Null for a blank.
        std::shared_ptr<const Texture> texture;
        /// From the pen on the baseline, with the field's margin.
        Rect bounds;
        Rect uv;
    };

    static Font& Of(Typeface typeface);

    explicit Font(const std::vector<std::string>& files);
    ~Font();

    float Advance(char32_t character) { return Find(character).advance; }
    /// Rendered on first use, so that measuring text stays cheap where nothing is drawn.
    const Picture& PictureOf(char32_t character);

private:
    struct Face;
    struct Glyph {
        const Face* face;
        unsigned index;
        float advance;
        std::optional<Picture> picture;
    };

    Glyph& Find(char32_t character);

    std::vector<std::unique_ptr<Face>> faces;
    std::unordered_map<char32_t, Glyph> glyphs;
};

} // namespace ironhold
