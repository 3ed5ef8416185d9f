/*
 * Listens to every control used in the interface and plays a click for those below its own object:
 * the action click if the control carries `ActionClick`, the navigation click if not.
 */
#include "core/menus/ClickSounds.h"

#include "core/audio/UIAudio.h"
#include "engine/scene/Assets.h"
#include "engine/ui/UiSystem.h"

namespace ironhold {

void ClickSounds::OnCreate() {
    UiSystem::OnControlUsed().Subscribe(this, [this](const Control& control) {
        // The event reports controls from everywhere. Comparing with the one `ClickSounds` found
        // among the parents also keeps nested ones from both answering the same click.
        if (control.GetObject().GetInParents<ClickSounds>() != this)
            return;
        const auto sounds = Assets::Find<const UIAudio>(UIAudio::assetKey);
        if (!sounds)
            return;
        if (control.GetObject().Get<ActionClick>())
            sounds->PlayActionButtonClicked();
        else
            sounds->PlayNavButtonClicked();
    });
}

} // namespace ironhold
