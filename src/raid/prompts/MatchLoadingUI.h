#pragma once

#include "core/menus/LoadingScreenUI.h"
#include "engine/net/Link.h"

namespace ironhold {

/// The loading screen of a raid that is being set up.
class MatchLoadingUI : public LoadingScreenUI {
public:
    /// A screen of its own under `parent`, showing.
    static MatchLoadingUI& Build(Object& parent);

    /// Says why the raid is played offline after all: the server turned the player away, or never answered.
    void ShowOffline(Refusal refusal);
};

} // namespace ironhold
