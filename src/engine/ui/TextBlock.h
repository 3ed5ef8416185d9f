#pragma once

#include "engine/ui/Element.h"
#include "engine/ui/Fingerprint.h"

#include <limits>
#include <string>
#include <string_view>

namespace ironhold {

enum class Typeface {
    Body, // Comic lettering.
    Title // Condensed capitals.
};

/// UTF-8 text and how it is set, on a screen or in the world. It may hold the tags <b>, <size=80%>, <voffset=0.2em>,
/// <space=-0.6em> and <sprite="Name">, and their closing forms; anything else in angle brackets is shown as it stands.
struct TextBlock {
    std::string text;
    Typeface typeface = Typeface::Body;
    /// The height of an em.
    float fontSize = 24;
    Vec2 align = Anchor::center;
    /// Breaks lines between words. Either way text shrinks until it fits its rectangle.
    bool wrap = false;
    /// The width of the ink around the letters and the reach of their shadow, in ems.
    float outline = 0;
    float shadow = 0;
    bool italic = false;
    /// Fattens the letters or, toward -1, thins them away.
    float faceDilate = 0;
    int maxVisibleCharacters = std::numeric_limits<int>::max();

    /// `typed` in a form that shows as it is, whatever tags it holds. For names that players give.
    static std::string Literal(std::string_view typed);
    /// What a reader sees: the text without its tags.
    std::string PlainText() const;

    /// Add what decides where the letters go, and what else decides how they look.
    void DescribeSetting(Fingerprint& setting) const { setting.Add(text, typeface, fontSize, wrap, outline); }
    void DescribeInk(Fingerprint& ink) const { ink.Add(align, shadow, italic, faceDilate, maxVisibleCharacters); }
};

} // namespace ironhold
