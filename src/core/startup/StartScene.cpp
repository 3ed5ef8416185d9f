/*
 * Registers and builds the start scene, along with the template for the object that carries the
 * managers. Building the scene first replaces the managers of an earlier visit, then puts up the
 * startup object with its loading screen, sign-in prompt, consent panel and main menu. The pieces
 * are linked by references set here, and StartupManager takes over from there.
 */
#include "core/startup/StartScene.h"

#include "core/audio/AudioManager.h"
#include "core/menus/ClickSounds.h"
#include "core/menus/DialogsUI.h"
#include "core/menus/LoadingScreenUI.h"
#include "core/menus/MainMenuUI.h"
#include "core/menus/ScreenOrder.h"
#include "core/menus/SignInConfirmationUI.h"
#include "core/notifications/NotificationManager.h"
#include "core/save/SaveManager.h"
#include "core/settings/SettingsManager.h"
#include "core/startup/GameManager.h"
#include "core/startup/Scenes.h"
#include "core/startup/StartupManager.h"
#include "engine/scene/Assets.h"
#include "engine/ui/Ui.h"
#include "items/inventory/InventoryManager.h"
#include "items/progression/XPManager.h"
#include "screens/store/PurchaseManager.h"

namespace ironhold {
namespace {

void BuildManagers(Object& root) {
    root.name = "GameManager";
    root.Add<GameManager>();
    root.Add<SaveManager>();
    root.Add<SettingsManager>();
    root.Add<InventoryManager>();
    root.Add<XPManager>();
    root.Add<NotificationManager>();
    root.Add<PurchaseManager>();
    AudioManager::AddTo(root);
    root.Add<ClickSounds>();
    DialogsUI::Build(root);
}

void BuildConsentPanel(StartupManager& startup, Object& parent) {
    const Ui screen = Ui::Screen(parent.CreateChild("Consent"), ScreenOrder::consent).Hidden();
    const Ui dialog = screen.Dialog("Your privacy", 620);
    dialog.Paragraph("Ironhold keeps your progress, notes how the game is played and may show ads. "
                     "Please read the privacy policy, and accept it to play.");
    const Ui buttons = dialog.Row();
    // This is the whole screen, not just the dialog. It stays hidden until
    // StartupManager::OnEeaAnswer activates it.
    startup.privacyPolicyObj = screen;
    startup.privacyPolicyLink = buttons.PlainButton("Privacy policy");
    startup.privacyPolicyAccept = buttons.Button("Accept", "check").Grow();
}

void BuildStartScene() {
    // The earlier managers have to go before the template is created again, or two sets of
    // singletons would exist at once.
    GameManager* earlierManager = GameManager::Registered();
    if (earlierManager)
        earlierManager->ReturningToMainMenu();
    Assets::CreateNow(managersKey);

    Object& root = Object::Create("Startup");
    root.Add<ClickSounds>();
    auto& startup = root.Add<StartupManager>();
    // The earlier manager has been destroyed by now, so the pointer is only compared with null and
    // must not be followed.
    startup.returning = earlierManager != nullptr;
    startup.loadingScreenUI = LoadingScreenUI::Build(root);
    startup.signInConfirmationUI = SignInConfirmationUI::Build(root);
    BuildConsentPanel(startup, root);

    // Built last, because the menu needs the startup manager and its loading screen, while
    // StartupManager::OnCreate needs the menu when the player returns.
    MainMenuUI& menu = MainMenuUI::Build(root);
    menu.startupManager = startup;
    menu.loadingScreenUI = startup.loadingScreenUI;
    startup.mainMenu = menu.GetObject();
}

} // namespace

void RegisterStartScene(Catalogue& catalogue) {
    catalogue.AddTemplate(managersKey, BuildManagers);
    catalogue.AddScene(Scenes::startScene, BuildStartScene);
}

} // namespace ironhold
