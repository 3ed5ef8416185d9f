#pragma once

#include "core/menus/MenuUI.h"

namespace ironhold {

class LoadingScreenUI;
class StartupManager;

class MainMenuUI : public MenuUI {
public:
    /// A screen of its own under `parent`, hidden.
    static MainMenuUI& Build(Object& parent);

    Ref<StartupManager> startupManager;
    Ref<LoadingScreenUI> loadingScreenUI;
    Ref<Button> signInButton;

    /// Hides the sign-in button from a player who is signed in.
    void SetSignInButton();

    void OnCreate() override;
    void OnEnable() override;

private:
    void Play(bool online);
};

} // namespace ironhold
