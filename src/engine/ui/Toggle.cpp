/*
 * Keeps a toggle's state, look and group in step: presses and callers both go through SetOn, which
 * redraws, turns off the rest of the group and then raises the event.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Image.h"
#include "engine/ui/Theme.h"

namespace ironhold {

void Toggle::SetOn(bool value) {
    if (on == value)
        return;
    on = value;
    Show();
    // Only turning on looks for a group, so the nested SetOn(false) calls go no further.
    if (const ToggleGroup* group = on ? GetObject().GetInParents<ToggleGroup>() : nullptr)
        for (Toggle* other : group->GetObject().GetAllInChildren<Toggle>(Inactive::Include))
            if (other != this && !other->IsGone())
                other->SetOn(false);
    onValueChanged.Raise(value);
}

void Toggle::Use() {
    // Inside a group a press asks for on every time, so pressing the toggle that is already on
    // changes nothing.
    SetOn(!on || GetObject().GetInParents<ToggleGroup>());
}

void Toggle::Show() {
    if (mark)
        mark->SetActive(on);
    if (face)
        face->style.face = on ? Theme::Get().accent : Theme::Get().card;
}

} // namespace ironhold
