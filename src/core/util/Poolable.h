#pragma once

#include "engine/scene/Component.h"

namespace ironhold {

/// A component whose object goes back to a pool instead of being destroyed.
class Poolable : public Component {
public:
    virtual void ReturnToPool() = 0;
};

} // namespace ironhold
