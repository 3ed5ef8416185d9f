/*
 * Splits tagged text into pieces, taking them off the front of `rest`. Style tags alter `style`,
 * which is copied into each later piece, while a tag that cannot be read comes out letter by
 * letter from its "<". Pieces hold views into the source text, which must outlive them.
 */
#include "engine/ui/RichText.h"

#include "engine/ui/Utf8.h"

#include <charconv>
#include <cmath>

namespace ironhold {
namespace {

constexpr float longestLength = 20;

} // namespace

std::optional<TextPiece> RichText::Next() {
    while (!rest.empty()) {
        const std::size_t close = rest.front() == '<' ? rest.find('>') : std::string_view::npos;
        std::optional<TextPiece> piece;
        if (close != std::string_view::npos && ReadTag(rest.substr(0, close + 1), piece)) {
            rest.remove_prefix(close + 1);
        } else {
            const std::string_view before = rest;
            piece = style;
            // A zero character marks sprites and gaps, so a NUL in the text is raised to 1.
            piece->character = std::max(Utf8::Take(rest), U'\1');
            piece->source = before.substr(0, before.size() - rest.size());
        }
        if (piece)
            return piece;
    }
    return std::nullopt;
}

bool RichText::ReadTag(std::string_view tag, std::optional<TextPiece>& piece) {
    const std::string_view body = tag.substr(1, tag.size() - 2);
    const std::string_view name = body.substr(0, body.find('='));
    // Without a "=" the name is the whole body; the bound then gives an empty value instead of a
    // position past the end.
    const std::string_view value = body.substr(std::min(name.size() + 1, body.size()));
    // Sizes are relative to the whole text, other lengths to the current scale: after <size=50%>,
    // a space of 1em is 0.5.
    const std::optional<float> length = ReadLength(value, name == "size" ? 1 : style.scale);

    if (body == "b" || body == "/b") {
        style.bold = body == "b";
    } else if (body == "/size" || (name == "size" && length > 0)) {
        // Styles do not nest: a closing tag has no value and returns to the default, not to the
        // size before.
        style.scale = length.value_or(1);
    } else if (body == "/voffset" || (name == "voffset" && length)) {
        style.rise = length.value_or(0);
    } else if (name == "space" && length) {
        piece.emplace(style).gap = *length;
    } else if (name == "sprite" && value.starts_with('"')) {
        piece.emplace(style).source = value.substr(1, value.find('"', 1) - 1);
    } else if (tag == escapedBracket) {
        piece.emplace(style).character = '<';
        piece->source = tag.substr(0, 1);
    } else {
        return false;
    }
    return true;
}

std::optional<float> RichText::ReadLength(std::string_view text, float em) const {
    float number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    const std::string_view unit = text.substr(end - text.data());
    if (error != std::errc{} || !(unit.empty() || unit == "%" || unit == "em"))
        return std::nullopt;
    const float length = unit.empty() ? number / fontSize : number * em / (unit == "%" ? 100 : 1);
    // The comparison also fails for NaN and infinity, which `from_chars` can read.
    return std::abs(length) <= longestLength ? std::optional{length} : std::nullopt;
}

} // namespace ironhold
