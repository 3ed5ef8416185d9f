/*
 * Loads the theme on first use and shares that one copy from then on.
 */
#include "engine/ui/Theme.h"

#include "engine/base/Content.h"

namespace ironhold {

const Theme& Theme::Get() {
    static const Theme theme = Content::Read<Theme>("theme.json");
    return theme;
}

} // namespace ironhold
