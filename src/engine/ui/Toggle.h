#pragma once

#include "engine/ui/Control.h"

namespace ironhold {

class Image;

/// Keeps one of the toggles below it on: turning one on turns the others off, locked or not.
class ToggleGroup : public Component {};

class Toggle : public Control {
public:
    Event<bool> onValueChanged;
    /// Active while the toggle is on.
    Ref<Object> mark;
    /// Takes the accent colour while the toggle is on.
    Ref<Image> face;

    bool IsOn() const { return on; }
    /// Raises the event if that is a change, after those of the toggles that it turns off.
    void SetOn(bool value);

    void OnCreate() override { Show(); }

private:
    void Use() override;
    void Show();

    bool on = false;
};

} // namespace ironhold
