/*
 * Holds the controls of the settings dialog, which Build assigns and OnCreate then fills with the
 * current settings and connects to their setters.
 */
#pragma once

#include "engine/scene/Object.h"

namespace ironhold {

class Button;
class Dropdown;
class Toggle;
class Ui;

class SettingsUI : public Component {
public:
    /// A dialog over `screen`, hidden.
    static SettingsUI& Build(const Ui& screen);

    Ref<Dropdown> qualityDropdown;
    Ref<Dropdown> frameRateDropdown;
    Ref<Toggle> audioToggle;
    Ref<Toggle> aimAssistToggle;
    Ref<Toggle> dynamicResToggle;
    Ref<Button> closeButton;

    void OnCreate() override;
};

} // namespace ironhold
