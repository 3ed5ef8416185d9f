#pragma once

#include "core/menus/LoadingScreenUI.h"

namespace ironhold {

/// The loading screen of a raid that is being set up.
class MatchLoadingUI : public LoadingScreenUI {
public:
    /// A screen of its own under `parent`, showing.
    static MatchLoadingUI& Build(Object& parent);
};

} // namespace ironhold
