/*
 * Converts text to and from its tagged form, leaving the syntax to `RichText`: `Literal` escapes
 * each "<", and `PlainText` turns the escape back while dropping sprites and gaps.
 */
#include "engine/ui/TextBlock.h"

#include "engine/ui/RichText.h"

namespace ironhold {

std::string TextBlock::Literal(std::string_view typed) {
    std::string literal;
    for (const char& byte : typed)
        literal += byte == '<' ? RichText::escapedBracket : std::string_view{&byte, 1};
    return literal;
}

std::string TextBlock::PlainText() const {
    std::string plain;
    for (RichText reader{text, fontSize}; const auto piece = reader.Next();)
        if (piece->character != 0)
            plain += piece->source;
    return plain;
}

} // namespace ironhold
