#pragma once

#include "engine/scene/Object.h"

namespace ironhold {

/// Makes its object spring to its full size whenever it is shown.
class PopUp : public Component {
public:
    /// The same, once, for any object.
    static void Play(Object& object);

    void OnEnable() override { Play(GetObject()); }
};

} // namespace ironhold
