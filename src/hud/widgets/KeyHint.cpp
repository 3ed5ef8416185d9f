/*
 * Attaches a small key cap to a button and refreshes it every late frame, so that it follows a
 * change of input device.
 */
#include "hud/widgets/KeyHint.h"

#include "engine/input/ActionMap.h"
#include "engine/ui/Ui.h"

namespace ironhold {

KeyHint& KeyHint::Build(const Ui& button, std::string_view action, Vec2 anchor) {
    const Ui cap = button.Plate().Named("KeyHint").Face(Theme::Get().night).Slant(0).Border(2).Padding(7, 1).Group(0);
    // The minimum width keeps a cap with a single narrow letter from shrinking to a sliver.
    cap.At(anchor).Pivot(Anchor::center).Get<Element>().minSize.x = 28;
    auto& hint = cap.Add<KeyHint>();
    hint.action = action;
    hint.button = button;
    hint.cap = cap;
    hint.label = cap.Heading().FontSize(21).Tint(Theme::Get().light);
    return hint;
}

void KeyHint::OnLateFrame() {
    const bool wanted = button->raycastTarget && Input::LastDevice() != DeviceKind::Touch;
    label->text = wanted ? ActionMap::Find("Player").DisplayName(action, Input::LastDevice(), value) : "";
    // An action without a display name hides the cap as well, since an empty plate would say
    // nothing.
    cap->alpha = label->text.empty() ? 0 : 1;
}

} // namespace ironhold
