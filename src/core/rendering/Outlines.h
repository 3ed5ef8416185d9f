#pragma once

#include "engine/scene/Component.h"

namespace ironhold {

/// Gives the renderers on and below its object a wide, bright green rim.
class ArmorOutline : public Component {
public:
    void OnCreate() override;
};

/// Makes the rims of the renderers on and below its object grow without gaps at the corners.
class OriginOutline : public Component {
public:
    void OnCreate() override;
};

} // namespace ironhold
