#pragma once

#include "engine/scene/Component.h"

#include <array>
#include <vector>

namespace ironhold {

/// Runs the first-frame, frame, physics-step and late hooks, each in the order in which components began running.
class HookLists : public Tracked {
public:
    HookLists();

    void Add(Component& component);
    void Remove(Component& component);

private:
    void RunFirstFrames();
    void Enlist(Component& component);
    void Run(Hook hook, void (Component::*method)());

    std::vector<Ref<Component>> awaitingFirstFrame;
    /// A removal leaves a null, so that a list can be walked while hooks change it.
    std::array<std::vector<Component*>, 3> lists;
};

} // namespace ironhold
