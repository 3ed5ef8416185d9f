#pragma once

#include "engine/scene/Object.h"

namespace ironhold {

class Button;
class Ui;

/// What the main menu and the pause menu share. Buttons are bound once, however often the menu is shown.
class MenuUI : public Component {
public:
    Ref<Button> playOnlineButton;
    Ref<Button> playOfflineButton;
    Ref<Button> settingsButton;
    Ref<Button> howToPlayButton;
    Ref<Button> discordButton;
    Ref<Object> howToPlayObj;
    Ref<Object> settingsObj;

    // An override calls these first.
    void OnCreate() override;
    void OnEnable() override;

protected:
    /// Adds the three shared buttons to `buttons`, and the panels that they open to `screen`.
    void BuildShared(const Ui& screen, const Ui& buttons);
};

} // namespace ironhold
