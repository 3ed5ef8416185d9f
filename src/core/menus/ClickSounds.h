#pragma once

#include "engine/scene/Component.h"

namespace ironhold {

/// Gives every control below its object the navigation click.
class ClickSounds : public Component {
public:
    void OnCreate() override;
};

/// Marks a button that sets something in motion, for which `ClickSounds` plays the action click instead.
class ActionClick : public Component {};

} // namespace ironhold
