/*
 * Calls the frame, physics-step and late hooks from three lists that hold just the components
 * overriding them. A component that runs for the first time waits in `awaitingFirstFrame` and is
 * enlisted right before its `OnFirstFrame`; when enabled again later it is enlisted at once. Each
 * component keeps its index in each list, so a removal writes a null without a search, and the
 * next `Run` closes the gaps.
 */
#include "engine/scene/HookLists.h"

#include "engine/base/App.h"

namespace ironhold {

HookLists::HookLists() {
    App::On(Phase::FirstFrameHooks).Subscribe(this, &HookLists::RunFirstFrames);
    App::On(Phase::PhysicsStepHooks).Subscribe(this, [this] { Run(Hook::PhysicsStep, &Component::OnPhysicsStep); });
    App::On(Phase::FrameHooks).Subscribe(this, [this] { Run(Hook::Frame, &Component::OnFrame); });
    App::On(Phase::LateFrameHooks).Subscribe(this, [this] { Run(Hook::LateFrame, &Component::OnLateFrame); });
}

void HookLists::Add(Component& component) {
    if (component.started)
        Enlist(component);
    else
        awaitingFirstFrame.emplace_back(component);
}

void HookLists::Remove(Component& component) {
    for (std::size_t hook = 0; hook < lists.size(); ++hook)
        if (const int index = std::exchange(component.listIndices[hook], -1); index >= 0)
            lists[hook][static_cast<std::size_t>(index)] = nullptr;
}

void HookLists::RunFirstFrames() {
    // The list grows when a hook makes or activates objects, and those start in this frame too.
    for (std::size_t i = 0; i < awaitingFirstFrame.size(); ++i) {
        Component* component = awaitingFirstFrame[i].Get();
        // One disabled meanwhile is dropped here and comes back through `Add`; one enabled twice
        // while waiting is listed twice, and `started` skips the second entry.
        if (!component || !component->running || component->started)
            continue;
        component->started = true;
        // Enlisted before the hook, so that if the hook disables its component, `Remove` finds the
        // entries to clear.
        Enlist(*component);
        component->OnFirstFrame();
    }
    awaitingFirstFrame.clear();
}

void HookLists::Enlist(Component& component) {
    for (std::size_t hook = 0; hook < lists.size(); ++hook) {
        if (component.Overrides(static_cast<Hook>(hook))) {
            component.listIndices[hook] = static_cast<int>(lists[hook].size());
            lists[hook].push_back(&component);
        }
    }
}

void HookLists::Run(Hook hook, void (Component::*method)()) {
    const auto slot = static_cast<std::size_t>(hook);
    std::vector<Component*>& list = lists[slot];

    // Indices must follow the move: in A, null, B, closing the gap takes B from 2 to 1.
    if (std::erase(list, nullptr) > 0)
        for (std::size_t i = 0; i < list.size(); ++i)
            list[i]->listIndices[slot] = static_cast<int>(i);

    // The count is fixed first, so components enlisted by these hooks wait for the next run.
    for (std::size_t i = 0, count = list.size(); i < count; ++i)
        if (Component* component = list[i])
            (component->*method)();
}

} // namespace ironhold
