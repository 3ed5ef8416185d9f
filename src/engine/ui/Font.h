#pragma once

#include "engine/render/Texture.h"
#include "engine/ui/TextBlock.h"

#include <array>
#include <atomic>
#include <optional>
#include <thread>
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
    /// Rendered on first use, so that measuring text stays cheap where nothing is drawn. The fields of the
    /// printable ASCII letters are made ahead on a thread of the font's own, so that no frame waits for them.
    const Picture& PictureOf(char32_t character);
    /// Puts the printable letters whose fields are ready onto the shared page, for behind a loading screen, so that
    /// the first of them that a fight shows writes nothing. The others come on first use, as before.
    void PrepareLetters();

private:
    struct Face;
    struct Field {
        std::vector<unsigned char> pixels;
        int width = 0;
        int rows = 0;
        Rect bounds;
    };
    struct Warmed {
        Field field;
        std::atomic<bool> ready = false;
    };
    static constexpr char32_t firstWarmed = '!';
    static constexpr char32_t lastWarmed = '~';
    struct Glyph {
        const Face* face;
        unsigned index;
        float advance;
        std::optional<Picture> picture;
    };

    Glyph& Find(char32_t character);
    void WarmAll(const std::vector<std::string>& files, const std::stop_token& stop);

    std::vector<std::unique_ptr<Face>> faces;
    std::unordered_map<char32_t, Glyph> glyphs;
    std::array<Warmed, lastWarmed - firstWarmed + 1> warmed;
    std::jthread warmer; // Last, so that it has ended before what it writes to goes.
};

} // namespace ironhold
