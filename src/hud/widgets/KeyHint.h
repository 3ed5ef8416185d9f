#pragma once

#include "engine/scene/Object.h"

namespace ironhold {

class CanvasGroup;
class Graphic;
class Text;
class Ui;

/// A key cap that names the key or gamepad button of an action. It shows while the player is not playing by touch and
/// its touch button can be pressed.
class KeyHint : public Component {
public:
    /// The cap is centred on `button`'s point `anchor`. `action` must outlive it.
    static KeyHint& Build(const Ui& button, std::string_view action, Vec2 anchor);

    std::string_view action;
    /// Picks among the keys of an action that sends numbers.
    int value = 1;

    void OnLateFrame() override;

private:
    Ref<Graphic> button;
    Ref<CanvasGroup> cap;
    Ref<Text> label;
};

} // namespace ironhold
