#pragma once

#include "engine/scene/Object.h"

#include <vector>

namespace ironhold {

/// Groups objects while a scene is built. Once that has loaded they become roots, and the folder goes.
class SceneFolder : public Component {
public:
    void OnCreate() override {
        const std::span<Object* const> children = GetObject().Children();
        for (Object* child : std::vector<Object*>{children.begin(), children.end()})
            child->SetParent(nullptr);
        GetObject().Destroy();
    }
};

} // namespace ironhold
