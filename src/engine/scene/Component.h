#pragma once

#include "engine/base/Ref.h"
#include "engine/base/SmallFunction.h"
#include "engine/scene/Routine.h"

#include <array>
#include <cstdint>

namespace ironhold {

class Object;
struct Contact;

/// The hooks that cost time each frame or step, and so are run only for components that override them.
enum class Hook { Frame, PhysicsStep, LateFrame, ContactEnter, ContactStay, ContactExit };

/// A piece of behaviour on an object. It is made by `Object::Add`, and is not yet on its object in its constructor.
class Component : public Tracked {
public:
    // Hooks

    /// Once, when the object is first active, after its whole template has been built and wired.
    virtual void OnCreate() {}
    /// Whenever the component becomes enabled on an active object; the first time, after its template's `OnCreate`s.
    virtual void OnEnable() {}
    /// Once, at the start of the first frame that finds it enabled, before the three hooks below ever run.
    virtual void OnFirstFrame() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    /// After animation.
    virtual void OnLateFrame() {}
    /// Undoes `OnEnable`, also on the way to destruction.
    virtual void OnDisable() {}
    /// Only after an `OnCreate`. References to the component and its object still hold; others may have gone.
    virtual void OnDestroy() {}

    /// Contacts of this object's own colliders.
    virtual void OnContactEnter(const Contact&) {}
    virtual void OnContactStay(const Contact&) {}
    virtual void OnContactExit(const Contact&) {}
    /// When the object moves to another partition while the component is running.
    virtual void OnPartitionChanged() {}
    /// While it runs, when its own object's layer changes.
    virtual void OnLayerChanged() {}
    /// While it runs, when a component that hears of contacts has been added to its own object.
    virtual void OnContactListenerAdded() {}

    // State

    Object& GetObject() const { return *object; }
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Enabled on an active object: between `OnEnable` and `OnDisable`.
    bool IsRunning() const { return running; }
    bool Overrides(Hook hook) const { return (hooks >> static_cast<int>(hook) & 1) != 0; }

    /// Takes this component, and not its object, away at the end of the frame.
    void Remove();
    void RemoveNow();

    // Waiting

    /// Runs a timed routine up to its first wait. It ends when the object is deactivated, so on an inactive object it
    /// does not start; disabling the component does not end it.
    RoutineHandle StartRoutine(Routine routine);
    /// Ends every timed routine of this component.
    void StopAllRoutines() { ++routineEpoch; }
    /// Like `StartRoutine`, but only the component's destruction ends it.
    RoutineHandle StartTask(Routine routine);
    /// Calls `function` after `seconds`, as a task.
    RoutineHandle CallLater(float seconds, SmallFunction<void()> function);

private:
    friend class HookLists;
    friend class Object;
    friend class RunningRoutine;

    /// An override that is not public cannot be named from here, which tells as much as a different type does.
    template <class T>
    static constexpr std::uint8_t HooksOf() {
        using Plain = void (Component::*)();
        using Touch = void (Component::*)(const Contact&);
        constexpr std::array inherited{requires {requires std::same_as<decltype(&T::OnFrame), Plain>;
    }
    , requires { requires std::same_as<decltype(&T::OnPhysicsStep), Plain>; },
        requires { requires std::same_as<decltype(&T::OnLateFrame), Plain>; },
        requires { requires std::same_as<decltype(&T::OnContactEnter), Touch>; },
        requires { requires std::same_as<decltype(&T::OnContactStay), Touch>; },
        requires { requires std::same_as<decltype(&T::OnContactExit), Touch>; },
};
std::uint8_t bits = 0;
for (std::size_t i = 0; i < inherited.size(); ++i)
    bits |= inherited[i] ? 0 : 1 << i;
return bits;
} // namespace ironhold

// Each of these compares the state with what it should be, so a hook may safely cause any of them again.
void CreateIfDue();
void UpdateRunning();
void DestroyIfCreated();

Object* object = nullptr;
std::array<int, 3> listIndices{-1, -1, -1}; // In the frame, physics step and late frame lists.
std::uint32_t routineEpoch = 0;
std::uint8_t hooks = 0;
bool enabled = true;
bool created = false;
bool running = false;
bool started = false;
bool dying = false;
}
;

} // namespace ironhold
