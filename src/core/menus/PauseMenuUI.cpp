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
    const Ui dialog = screen.Dialog("Menu", 440);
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
