#pragma once

#include "engine/scene/Object.h"

namespace ironhold {

/// The bones that things hang from. They are empty until the character's skin has been built.
struct Body {
    Ref<Object> head;
    Ref<Object> spine;
    Ref<Object> rightHand;
    Ref<Object> rightShoulder;
    Ref<Object> leftShoulder;
    Ref<Object> rightHip;
};

} // namespace ironhold
