/*
 * Builds the settings dialog and ties its controls to SettingsManager. Build makes the controls
 * and hands them to the component; OnCreate then shows the current values in them and subscribes
 * the setters, so a change by the player is stored without a separate save step.
 */
#include "core/settings/SettingsUI.h"

#include "core/settings/SettingsManager.h"
#include "engine/render/Display.h"
#include "engine/ui/Ui.h"

namespace ironhold {
namespace {

Ui LabelledDropdown(const Ui& parent, std::string_view label, std::vector<std::string> options) {
    const Ui row = parent.Row();
    row.Heading(label).Align(Anchor::left).Grow();
    return row.Dropdown(std::move(options)).Width(270);
}

} // namespace

SettingsUI& SettingsUI::Build(const Ui& screen) {
    const Ui dialog = screen.Dialog("Settings");
    // OnCreate uses the controls that are assigned below, so it must not run before Build has set
    // them all.
    auto& settings = dialog.Parent().Named("Settings").Hidden().Add<SettingsUI>();
    settings.qualityDropdown =
        LabelledDropdown(dialog, "Graphics", {Display::qualityNames.begin(), Display::qualityNames.end()});
    // An option's position is the number that SetFrameRate stores, so the order must match
    // GetTargetFrameRate: "60 FPS" is 1.
    settings.frameRateDropdown = LabelledDropdown(dialog, "Frame rate", {"30 FPS", "60 FPS", "Display rate"});
    settings.audioToggle = dialog.Toggle("Sound");
    settings.aimAssistToggle = dialog.Toggle("Aim assist");
    settings.dynamicResToggle = dialog.Toggle("Dynamic resolution");
    settings.closeButton = dialog.Button("Done", "check").GoesBack();
    return settings;
}

void SettingsUI::OnCreate() {
    audioToggle->SetOn(SettingsManager::AudioOn());
    aimAssistToggle->SetOn(SettingsManager::AimAssistOn());
    dynamicResToggle->SetOn(SettingsManager::DynamicResOn());
    qualityDropdown->SetValue(Display::QualityLevel());
    frameRateDropdown->SetValue(SettingsManager::FrameRate());

    // The setters subscribe after the controls are filled in, so that filling them in cannot write
    // the values back.
    qualityDropdown->onValueChanged.Subscribe(this, SettingsManager::SetQualityLevel);
    frameRateDropdown->onValueChanged.Subscribe(this, SettingsManager::SetFrameRate);
    audioToggle->onValueChanged.Subscribe(this, SettingsManager::SetAudioOn);
    aimAssistToggle->onValueChanged.Subscribe(this, SettingsManager::SetAimAssistOn);
    dynamicResToggle->onValueChanged.Subscribe(this, SettingsManager::SetDynamicResOn);
    closeButton->onClick.Subscribe(this, [this] { GetObject().SetActive(false); });
}

} // namespace ironhold
