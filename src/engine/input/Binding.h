#pragma once

#include "engine/base/Fields.h"
#include "engine/input/Input.h"

#include <optional>
#include <string>

namespace ironhold {

class JsonReader;

/// Ties one control to an action. What an on-screen control sends is taken as it comes, whatever the mode and shaping.
struct Binding {
    std::string path;
    /// For hints. A binding without one is not mentioned.
    std::string name;
    /// The only mode of the map in which it works, if any.
    std::string mode;

    /// The number that a button sends.
    int sends = 1;
    /// A button that also works while its map is disabled.
    bool always = false;

    /// What a key adds to a stick action.
    std::optional<Vec2> push;
    /// A key's push starts gently, so that a tap is a fine adjustment, and is full after this long.
    float rampSeconds = 0;
    /// A stick reads as zero within its dead zone, and the rest of its travel is raised to the power of `curve`.
    float deadZone = 0;
    float curve = 1;
    /// On release the action is performed with next to nothing before it is with zero. This stops a listener that
    /// steers toward a goal ahead of itself and takes zero to mean no news.
    bool brakes = false;

    FIELDS(path, name, mode, sends, always, push, rampSeconds, deadZone, curve, brakes)

    void Validate(const JsonReader& json) const;

    std::string_view Device() const;
    std::string_view Control() const;
    DeviceKind Kind() const;
    /// Whether the control gives a place on the screen rather than a push.
    bool Points() const { return path == "<Mouse>/position"; }
    /// What a device's control that has been off zero for `heldSeconds` adds to a stick action.
    Vec2 Shape(Vec2 value, float heldSeconds) const;
};

} // namespace ironhold
