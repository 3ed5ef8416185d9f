#pragma once

namespace ironhold {

class Ui;

/// Fills `screen` with the game's title page. Returns the page, whose lower left is free for a menu or a caption.
Ui BuildCover(const Ui& screen);

/// Only its ruined town, along the bottom of `screen`.
void BuildSkyline(const Ui& screen);

} // namespace ironhold
