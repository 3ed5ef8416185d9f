/*
 * Loads the named actions of a map from content and turns changes of control values into performed
 * actions. Button actions are performed straight from OnControlChanged, while for stick actions
 * held values are only stored there and PerformHeld performs them once the frame's events are
 * through. Both paths share the BoundControl records, whose state is kept up to date even while
 * the map is disabled; whether an action may be performed is decided at the moment of performing
 * it.
 */
#include "engine/input/ActionMap.h"

#include "engine/base/Content.h"
#include "engine/base/Time.h"
#include "engine/input/Binding.h"

#include <algorithm>

namespace ironhold {
namespace {

/// A trigger presses at the first pressure and lets go at the second, so that trembling does not press it again.
constexpr float pressPoint = 0.5f;
constexpr float releasePoint = 0.35f;
/// The length of the value that a binding brakes with.
constexpr float brakePush = 0.001f;

struct MapFile {
    std::string mode;
    std::map<std::string, std::vector<Binding>> sticks;
    std::map<std::string, std::vector<Binding>> buttons;
    FIELDS(mode, sticks, buttons)
};

/// A binding and the present state of its control.
struct BoundControl {
    // Points into the loaded file, which must therefore outlive the map's actions.
    const Binding* binding = nullptr;
    // The two values are stored apart so that letting go of one control leaves the other's hold in
    // place.
    Vec2 deviceValue;
    Vec2 onScreenValue;
    float heldSeconds = 0;
    bool down = false;

    bool WorksIn(std::string_view mode) const { return binding->mode.empty() || binding->mode == mode; }

    /// True when `pressure` presses a button that was up.
    bool Press(float pressure) {
        const bool wasDown = down;
        // After a press at 0.6, a fall to 0.4 still counts as down, so rising to 0.6 again is no
        // new press; a fall to 0.3 lets go.
        down = pressure >= (wasDown ? releasePoint : pressPoint);
        return down && !wasDown;
    }
};

// A map never moves its elements, so a reference from Find stays good when further maps are added.
struct Maps {
    std::map<std::string, ActionMap, std::less<>> byName;
};

} // namespace

struct ActionMap::Action {
    // A view of the key in the loaded file, not a copy.
    std::string_view name;
    bool isStick = false;
    std::vector<BoundControl> controls;
    Event<const ActionContext&> onPerformed;
    /// The control that last performed a stick action, until the action has returned to zero.
    const Binding* driver = nullptr;
    Vec2 lastValue;

    void Perform(const Binding& binding, Vec2 value) const {
        onPerformed.Raise({value, binding.Device(), binding.Control()});
    }

    /// What pushes the stick now and how far: all pushes add up, and the mouse points only when there is none.
    std::pair<const Binding*, Vec2> ReadStick(std::string_view mode) {
        const Binding* pusher = nullptr;
        const BoundControl* pointer = nullptr;
        Vec2 sum;
        for (BoundControl& control : controls) {
            Vec2 push = control.onScreenValue;
            // A zero value or another mode restarts the ramp, but the on-screen push, already
            // taken above, still counts.
            if (control.deviceValue == Vec2{} || !control.WorksIn(mode)) {
                control.heldSeconds = 0;
            } else if (control.binding->Points()) {
                pointer = &control;
            } else {
                // Sampling at the middle of the frame gives the mean of a linear ramp over that
                // frame, so the total push hardly depends on the frame rate. A new press in a 0.02
                // s frame is shaped at 0.01 s.
                push += control.binding->Shape(control.deviceValue, control.heldSeconds + Time::Delta() / 2);
                control.heldSeconds += Time::Delta();
            }
            // With several pushers, the last one in binding order is reported as the source.
            if (push != Vec2{})
                pusher = control.binding;
            sum += push;
        }
        // Opposite pushes such as {1, 0} and {-1, 0} cancel out and count as no push, even though
        // a pusher was found.
        if (sum != Vec2{})
            return {pusher, ClampLength(sum, 1)};
        // The stored mouse position outlasts the movement, so without this check an old position
        // would go on steering after a change to another device. It is passed on unclamped, in
        // pixels.
        if (pointer && Input::LastDevice() == DeviceKind::KeyboardAndMouse)
            return {pointer->binding, pointer->deviceValue};
        return {};
    }

    void PerformStick(std::string_view mode) {
        if (const auto [binding, value] = ReadStick(mode); binding) {
            driver = binding;
            lastValue = value;
            Perform(*binding, value);
        } else if (const Binding* released = std::exchange(driver, nullptr)) {
            // For a last value of {0, 1} this performs {0, 0.001} just before the zero. It is left
            // out when the mode has changed since the push.
            if (released->brakes && released->mode == mode)
                Perform(*released, Normalized(lastValue) * brakePush);
            // The exchange above has already cleared the driver, so the zero is performed once and
            // not again each frame.
            Perform(*released, {});
        }
    }
};

ActionMap& ActionMap::Find(std::string_view name) {
    auto& maps = App::Static<Maps>().byName;
    const auto found = maps.find(name);
    // The map is built in place inside its node, because its constructor subscribes `this` and a
    // later move would leave the subscriptions behind.
    return (found != maps.end() ? found : maps.try_emplace(std::string{name}, name).first)->second;
}

ActionMap::ActionMap(std::string_view name) : name(name) {
    static ContentLibrary<MapFile> library{"input"};
    const MapFile& file = *library.Get(name);
    mode = file.mode;
    for (const auto* group : {&file.sticks, &file.buttons}) {
        for (const auto& [actionName, bindings] : *group) {
            // Sticks come first, so a name found in both groups resolves to the stick action in
            // IndexOf.
            actions.push_back({.name = actionName, .isStick = group == &file.sticks});
            for (const Binding& binding : bindings)
                actions.back().controls.push_back({&binding});
        }
    }
    Input::OnControlChanged().Subscribe(this, &ActionMap::OnControlChanged);
    Input::OnUpdated().Subscribe(this, &ActionMap::PerformHeld);
}

// Defined here because the vector of actions can be destroyed only where Action is a complete
// type.
ActionMap::~ActionMap() = default;

Event<const ActionContext&>& ActionMap::OnPerformed(std::string_view action) {
    return actions[IndexOf(action)].onPerformed;
}

void ActionMap::Unsubscribe(const Tracked* owner) {
    for (Action& action : actions)
        action.onPerformed.Unsubscribe(owner);
}

std::string_view ActionMap::DisplayName(std::string_view action, DeviceKind device, int value,
                                        std::string_view inMode) const {
    const std::string_view wantedMode = inMode.empty() ? std::string_view{mode} : inMode;
    for (const BoundControl& control : actions[IndexOf(action)].controls) {
        const Binding& binding = *control.binding;
        if (binding.Kind() == device && control.WorksIn(wantedMode) && !binding.name.empty() && binding.sends == value)
            return binding.name;
    }
    return {};
}

std::size_t ActionMap::IndexOf(std::string_view action) const {
    const auto found = std::ranges::find(actions, action, &Action::name);
    // Callers index with the result unchecked, so they count on Fail not returning.
    if (found == actions.end())
        Content::Fail("input/" + name + ".json", "has no action \"" + std::string{action} + "\"");
    return static_cast<std::size_t>(found - actions.begin());
}

void ActionMap::OnControlChanged(const ControlChange& change) {
    using Source = ControlChange::Source;
    const bool onScreen = change.source != Source::Device;
    for (Action& action : actions) {
        for (BoundControl& control : action.controls) {
            if (control.binding->path != change.path)
                continue;
            // A delta is performed at once and leaves no stored value, so PerformHeld does not
            // repeat it.
            if (change.source == Source::OnScreenDelta) {
                if (enabled)
                    action.Perform(*control.binding, change.value);
            } else {
                (onScreen ? control.onScreenValue : control.deviceValue) = change.value;
                // The stronger source decides, so a button held on both stays down until both have
                // let go.
                const float pressure = std::max(control.onScreenValue.x, control.deviceValue.x);
                const bool works = (enabled || control.binding->always) && (onScreen || control.WorksIn(mode));
                // Press has to run before `works` is tested. A key that goes down while the map is
                // disabled is then already down when it is enabled, and does not perform late.
                if (!action.isStick && control.Press(pressure) && works)
                    action.Perform(*control.binding, {control.binding->sends, 0});
            }
            // A path that is bound once for each mode must still count only once.
            if (onScreen)
                break;
        }
    }
}

void ActionMap::PerformHeld() {
    for (Action& action : actions)
        if (enabled && action.isStick)
            action.PerformStick(mode);
}

} // namespace ironhold
