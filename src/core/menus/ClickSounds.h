#pragma once

#include "engine/scene/Component.h"

namespace ironhold {

/// Gives every control below its object the navigation click.
class ClickSounds : public Component {
public:
    void OnCreate() override;
};

} // namespace ironhold
