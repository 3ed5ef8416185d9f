#pragma once

#include "engine/scene/Object.h"

namespace ironhold {

class Ui;

/// Lets a key or a gamepad press the button on its object, whenever a finger could.
class ConfirmKey : public Component {
public:
    /// Also gives `button` its key cap. Returns `button`.
    static Ui AddTo(const Ui& button);

    void OnCreate() override;
};

} // namespace ironhold
