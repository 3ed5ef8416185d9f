/*
 * Turns an input action into a click on a button. Building adds the component and a key cap for
 * the same action, and each stroke of the action that passes the test in OnCreate clicks the
 * button one frame later.
 */
#include "hud/widgets/ConfirmKey.h"

#include "characters/controls/PlayerInputHandler.h"
#include "engine/input/ActionMap.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiSystem.h"
#include "hud/widgets/KeyHint.h"

namespace ironhold {

Ui ConfirmKey::AddTo(const Ui& button) {
    return Add(button, "Confirm", Anchor::right);
}

Ui ConfirmKey::AddCloseTo(const Ui& button) {
    return Add(button.GoesBack(), "Close", Anchor::bottom);
}

Ui ConfirmKey::Add(const Ui& button, std::string_view action, Vec2 capAnchor) {
    button.Add<ConfirmKey>(action);
    KeyHint::Build(button, action, capAnchor);
    return button;
}

void ConfirmKey::OnCreate() {
    PlayerInputHandler::Actions().OnPerformed(action).Subscribe(this, [this](const ActionContext&) {
        // Tested at the moment of the stroke, so the key does nothing while no tap point is found
        // on the button.
        if (IsRunning() && UiSystem::FindTapPoint(GetObject()))
            StartRoutine(Press());
    });
}

Routine ConfirmKey::Press() {
    // At once, the same stroke could also reach whatever the button uncovers.
    co_await NextFrame{};
    GetObject().Get<Button>()->OnClick({});
}

} // namespace ironhold
