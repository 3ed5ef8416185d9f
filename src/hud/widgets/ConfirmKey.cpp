#include "hud/widgets/ConfirmKey.h"

#include "characters/controls/PlayerInputHandler.h"
#include "engine/input/ActionMap.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiSystem.h"
#include "hud/widgets/KeyHint.h"

namespace ironhold {
namespace {

constexpr std::string_view action = "Confirm";

} // namespace

Ui ConfirmKey::AddTo(const Ui& button) {
    button.Add<ConfirmKey>();
    KeyHint::Build(button, action, Anchor::right);
    return button;
}

void ConfirmKey::OnCreate() {
    PlayerInputHandler::Actions().OnPerformed(action).Subscribe(this, [this](const ActionContext&) {
        if (IsRunning() && UiSystem::FindTapPoint(GetObject()))
            GetObject().Get<Button>()->onClick.Raise();
    });
}

} // namespace ironhold
