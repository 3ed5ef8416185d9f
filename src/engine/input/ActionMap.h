#pragma once

#include "engine/input/Input.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ironhold {

/// What performed an action.
struct ActionContext {
    /// A stick's position or, in x, the number that a button is bound to send.
    Vec2 value;
    /// The two halves of the control's path, such as "Mouse" and "position". Valid during the call.
    std::string_view device;
    std::string_view control;
};

/// Named actions and the controls bound to them, from content/input/<name>.json. A button action is performed once for
/// each press; a stick action every frame while it is off centre, and once on its return to zero.
///
///     ActionMap::Find("Player").OnPerformed("Fire").Subscribe(this, [this](const ActionContext&) { ... });
class ActionMap : public Tracked {
public:
    /// The current app's one map of that name, which starts disabled.
    static ActionMap& Find(std::string_view name);

    explicit ActionMap(std::string_view name);
    ~ActionMap() override;

    /// Naming an action that the map lacks is a content error.
    Event<const ActionContext&>& OnPerformed(std::string_view action);
    /// Removes `owner`'s listeners from every action.
    void Unsubscribe(const Tracked* owner);

    /// Neither is counted. A stick that is held when the map is enabled performs at once; a held button does not.
    void Enable() { enabled = true; }
    void Disable() { enabled = false; }
    bool IsEnabled() const { return enabled; }

    /// A binding that names a mode works only in that mode. The file gives the first one.
    void SetMode(std::string_view value) { mode = value; }

    /// What a hint calls the control of `action` on a device, such as "R" or "Right stick". It is empty when there is
    /// none, and for touch, whose buttons speak for themselves. `value` picks among buttons that send numbers, and
    /// `inMode` names a mode other than the current one.
    std::string_view DisplayName(std::string_view action, DeviceKind device = Input::LastDevice(), int value = 1,
                                 std::string_view inMode = {}) const;

private:
    struct Action;

    std::size_t IndexOf(std::string_view action) const;
    void OnControlChanged(const ControlChange& change);
    void PerformHeld();

    std::string name;
    std::vector<Action> actions;
    std::string mode;
    bool enabled = false;
};

} // namespace ironhold
