#pragma once

#include "engine/base/Color.h"
#include "engine/base/Fields.h"

#include <string>
#include <vector>

namespace ironhold {

/// The look of every screen, from content/theme.json. Lengths are reference units.
struct Theme {
    static const Theme& Get();

    Color ink;     // Borders, shadows and text on paper.
    Color paper;   // Panels.
    Color card;    // What lies on a panel.
    Color well;    // What is sunk into a panel.
    Color night;   // Dark plates, backdrops and the troughs of bars.
    Color accent;  // What can be pressed.
    Color plain;   // What can be pressed, but is not the way forward.
    Color heading; // The banner behind a title.
    Color good;    // Gains and health.
    Color danger;  // Losses and harm.
    Color info;    // Armor and experience.
    Color muted;   // Text that matters less.
    Color light;   // Text on dark plates and over the game.
    Color dim;     // What a dialog lays over the screen.
    float border = 0;
    float shadow = 0;
    float slant = 0;
    float spacing = 0;
    float padding = 0;
    float controlHeight = 0;
    float titleSize = 0;
    float headingSize = 0;
    float textSize = 0;
    /// Font files, in the order in which they are searched for a character.
    std::vector<std::string> titleFonts;
    std::vector<std::string> bodyFonts;

    FIELDS(ink, paper, card, well, night, accent, plain, heading, good, danger, info, muted, light, dim, border, shadow,
           slant, spacing, padding, controlHeight, titleSize, headingSize, textSize, titleFonts, bodyFonts)
};

} // namespace ironhold
