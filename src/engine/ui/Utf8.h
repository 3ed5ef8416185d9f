#pragma once

#include <string_view>

namespace ironhold::Utf8 {

constexpr char32_t replacement = 0xFFFD;

constexpr bool IsContinuation(char byte) {
    return (byte & 0xC0) == 0x80;
}

/// Takes the first character off `text`, which must not be empty. A malformed byte reads as `replacement`.
constexpr char32_t Take(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80)
        return lead;
    if (lead < 0xC2 || lead > 0xF4)
        return replacement;

    int following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    char32_t character = lead & 0x3F >> following;
    for (; following > 0; --following) {
        if (text.empty() || !IsContinuation(text.front()))
            return replacement;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character;
}

constexpr int Length(std::string_view text) {
    int length = 0;
    for (; !text.empty(); Take(text))
        ++length;
    return length;
}

} // namespace ironhold::Utf8
