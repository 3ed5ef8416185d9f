#pragma once

#include "core/menus/MenuUI.h"
#include "engine/base/Callback.h"

namespace ironhold {

/// The menu over the HUD, which opens and closes it. The game goes on behind it. Its return button is
/// `playOfflineButton`.
class PauseMenuUI : public MenuUI {
public:
    /// A screen of its own under `parent`, hidden.
    static PauseMenuUI& Build(Object& parent);

    Ref<Button> resumeButton;
    /// The HUD's: closes the menu as the pause action does.
    Callback<> onResume;
    /// The HUD's: shows its loading screen.
    Callback<> showLoading;

    void ReturnToMainMenu();

    void OnCreate() override;

private:
    bool returning = false;
};

} // namespace ironhold
