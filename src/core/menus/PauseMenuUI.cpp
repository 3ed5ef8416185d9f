#include "core/menus/PauseMenuUI.h"

#include "core/menus/ClickSounds.h"
#include "core/menus/ScreenOrder.h"
#include "core/startup/Scenes.h"
#include "engine/net/NetworkManager.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Ui.h"
#include "services/Analytics.h"

namespace ironhold {
namespace {

/// From the left edge of the screen to the menu's, and a little down, which leaves room above for its banner.
constexpr Vec2 dialogPlace{56, -21};

void StopNetwork() {
    NetworkManager* network = NetworkManager::Current();
    if (!network)
        return;
    network->offlineScene.clear();
    network->Stop();
    if (network->survivesScenes)
        network->GetObject().Destroy();
}

} // namespace

PauseMenuUI& PauseMenuUI::Build(Object& parent) {
    const Ui screen = Ui::Screen(parent.CreateChild("PauseMenu"), ScreenOrder::menu).Hidden();
    screen.Add<ClickSounds>();
    auto& menu = screen.Add<PauseMenuUI>();
    // To one side, so that the world, which goes on, stays in view around the player at the middle.
    const Ui dialog = screen.Dialog("Menu", 440).Pivot(Anchor::left).At(Anchor::left, dialogPlace);
    dialog.Label("The world does not wait for you!");
    menu.resumeButton = dialog.Button("Resume", "play").GoesBack();
    menu.BuildShared(screen, dialog);
    menu.playOfflineButton = dialog.PlainButton("Main menu", "exit");
    return menu;
}

void PauseMenuUI::OnCreate() {
    MenuUI::OnCreate();
    resumeButton->onClick.Subscribe(this, [this] { onResume(); });
    playOfflineButton->onClick.Subscribe(this, &PauseMenuUI::ReturnToMainMenu);
}

void PauseMenuUI::ReturnToMainMenu() {
    if (std::exchange(returning, true))
        return;
    showLoading();
    StopNetwork();
    SceneLoader::LoadAsync(Scenes::startScene);
    Analytics::LogEvent("return_main_menu");
}

} // namespace ironhold
