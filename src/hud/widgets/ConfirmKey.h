#pragma once

#include "engine/scene/Object.h"

namespace ironhold {

class Ui;

/// Lets a key or a gamepad press the button on its object, whenever a finger could.
class ConfirmKey : public Component {
public:
    /// Also gives `button` its key cap. Returns `button`.
    static Ui AddTo(const Ui& button);
    /// Likewise with the key that leaves a screen.
    static Ui AddCloseTo(const Ui& button);

    explicit ConfirmKey(std::string_view action) : action(action) {}

    void OnCreate() override;

private:
    static Ui Add(const Ui& button, std::string_view action, Vec2 capAnchor);
    Routine Press();

    std::string_view action;
};

} // namespace ironhold
