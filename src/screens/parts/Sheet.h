#pragma once

#include "engine/ui/Ui.h"

namespace ironhold {

/// A page that opens in the place of something else, under a way back and a title. It starts hidden.
struct Sheet {
    /// A column, for the contents to follow the header in.
    Ui whole;
    Ui header;
    Ui backButton;
    Ui title;

    /// Fills `parent`, and pops up when shown.
    static Sheet BuildOverlay(const Ui& parent, std::string_view name);
    /// As wide as its contents, in a row. There is room for a round button only.
    static Sheet BuildDrawer(const Ui& row, std::string_view name);
};

/// The foot of a card that is a button as a whole, which says what a tap does.
Ui BuildChoiceStrip(const Ui& card, std::string_view text);

} // namespace ironhold
