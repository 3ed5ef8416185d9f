#pragma once

#include <optional>
#include <string_view>

namespace ironhold {

/// A letter, a sprite or a gap, with the tags that hold for it. Lengths are ems of the whole text.
struct TextPiece {
    /// 0 for a sprite or a gap.
    char32_t character = 0;
    /// A letter's bytes or a sprite's name.
    std::string_view source;
    float gap = 0;
    float scale = 1;
    float rise = 0;
    bool bold = false;

    bool IsGap() const { return source.empty(); }
    bool IsSprite() const { return character == 0 && !source.empty(); }
};

/// Reads tagged text piece by piece.
class RichText {
public:
    /// Stands for a "<" that starts no tag.
    static constexpr std::string_view escapedBracket = "<lt>";

    RichText(std::string_view text, float fontSize) : rest(text), fontSize(fontSize) {}

    std::optional<TextPiece> Next();

private:
    /// Returns false for what is not a tag. Most only change `style`; some also yield a piece.
    bool ReadTag(std::string_view tag, std::optional<TextPiece>& piece);
    std::optional<float> ReadLength(std::string_view text, float em) const;

    std::string_view rest;
    float fontSize;
    TextPiece style;
};

} // namespace ironhold
