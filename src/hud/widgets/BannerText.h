#pragma once

namespace ironhold {

class Text;

/// For four seconds `text` swells to `scale`, while it fades in, stands, thins and fades out. Playing it again starts
/// it over.
void TweenText(Text& text, float scale);

} // namespace ironhold
