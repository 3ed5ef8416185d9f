/*
 * Supplies the help, settings and community buttons that menus share, with their click handlers. A
 * derived menu must call BuildShared before OnCreate or OnEnable runs, because both use the
 * references that it fills in. The play buttons are left to the derived class.
 */
#include "core/menus/MenuUI.h"

#include "core/menus/HowToPlayUI.h"
#include "core/settings/SettingsUI.h"
#include "engine/render/Display.h"
#include "engine/ui/Ui.h"
#include "services/Analytics.h"
#include "services/Config.h"

namespace ironhold {

void MenuUI::BuildShared(const Ui& screen, const Ui& buttons) {
    howToPlayButton = buttons.PlainButton("How to play", "help");
    settingsButton = buttons.PlainButton("Settings", "settings");
    discordButton = buttons.PlainButton("Community", "chat");
    // The panels belong to the screen and not to the button column, so they are laid out
    // independently of it.
    howToPlayObj = HowToPlayUI::Build(screen).GetObject();
    settingsObj = SettingsUI::Build(screen).GetObject();
}

void MenuUI::OnCreate() {
    howToPlayButton->onClick.Subscribe(this, [this] {
        howToPlayObj->SetActive(true);
        Analytics::LogEvent("how_to_play");
    });
    settingsButton->onClick.Subscribe(this, [this] {
        settingsObj->SetActive(true);
        Analytics::LogEvent("settings");
    });
    discordButton->onClick.Subscribe(this, [] {
        Display::OpenPage(Config::Get().communityUrl);
        Analytics::LogEvent("discord");
    });
}

void MenuUI::OnEnable() {
    // The pause key closes the menu with whatever it had open.
    howToPlayObj->SetActive(false);
    settingsObj->SetActive(false);
}

} // namespace ironhold
