/*
 * Builds the main menu over the title page and starts a game online or offline from it. The shared
 * buttons and panels come from the base class, whose OnCreate and OnEnable run before the
 * additions here. Build leaves the startup manager and loading screen references unset, so they
 * must be assigned before a play button is pressed.
 */
#include "core/menus/MainMenuUI.h"

#include "core/menus/ClickSounds.h"
#include "core/menus/Cover.h"
#include "core/menus/LoadingScreenUI.h"
#include "core/menus/ScreenOrder.h"
#include "core/startup/GameManager.h"
#include "core/startup/StartupManager.h"
#include "engine/ui/Ui.h"
#include "services/Analytics.h"
#include "services/GameServices.h"

namespace ironhold {

MainMenuUI& MainMenuUI::Build(Object& parent) {
    // Hidden before the component is added, so the menu is not active while its button references
    // are still empty.
    const Ui screen = Ui::Screen(parent.CreateChild("MainMenu"), ScreenOrder::menu).Hidden();
    auto& menu = screen.Add<MainMenuUI>();
    const Ui page = BuildCover(screen);
    const Ui buttons = page.Column().At(Anchor::bottomLeft, {70, 40}).Width(380);
    menu.playOfflineButton = buttons.Button("Play offline", "play");
    menu.playOnlineButton = buttons.Button("Play online", "companion");
    menu.playOfflineButton->GetObject().Add<ActionClick>();
    menu.playOnlineButton->GetObject().Add<ActionClick>();
    menu.signInButton = page.PlainButton("Sign in").At(Anchor::bottomRight, {-48, 48});
    menu.BuildShared(screen, buttons);
    return menu;
}

void MainMenuUI::OnCreate() {
    MenuUI::OnCreate();
    playOnlineButton->onClick.Subscribe(this, [this] { Play(true); });
    playOfflineButton->onClick.Subscribe(this, [this] { Play(false); });
    signInButton->onClick.Subscribe(this, [] {
        GameManager::OpenSignInGameServices();
        Analytics::LogEvent("sign_in");
    });
}

void MainMenuUI::OnEnable() {
    MenuUI::OnEnable();
    // Checked at each showing, since the player may have signed in since the last one.
    SetSignInButton();
}

void MainMenuUI::SetSignInButton() {
    signInButton->GetObject().SetActive(!GameServices::Get().IsInitialized());
}

void MainMenuUI::Play(bool online) {
    // The mode is set first, so it is in place when startup begins.
    GameManager::SetOnline(online);
    startupManager->Play();
    // The loading screen appears before the menu goes, leaving no moment with neither of them
    // active.
    loadingScreenUI->ShowLoading();
    GetObject().SetActive(false);
    Analytics::LogEvent(online ? "play_online" : "play_offline");
}

} // namespace ironhold
