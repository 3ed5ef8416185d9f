#pragma once

#include "engine/ui/Ui.h"

/// The pieces that a craft tile's faces have in common.
namespace ironhold::TileParts {

/// A button that opens another face.
Ui FaceButton(const Ui& row, std::string_view text, std::string_view icon);
/// A number on a button's corner.
Ui CountBadge(const Ui& button);
/// Hides the badge at 0.
void ShowCount(Text& badgeText, int count);

/// Scrolls the list that `tile` is in until it shows as much of the tile as it can, from the left edge on.
Routine SlideIntoView(Ref<Object> tile);

} // namespace ironhold::TileParts
