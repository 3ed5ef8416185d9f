/*
 * Checks a loaded binding, splits its path and shapes raw device values for stick actions. The
 * other methods rely on the path prefix and dead zone range that Validate enforces.
 */
#include "engine/input/Binding.h"

#include "engine/base/JsonReader.h"

#include <algorithm>
#include <cmath>

namespace ironhold {
namespace {

/// The share of its push that a ramping key starts with.
constexpr float rampStart = 0.25f;
constexpr std::array devicePrefixes{"<Touch>/", "<Keyboard>/", "<Mouse>/", "<Gamepad>/"};

} // namespace

void Binding::Validate(const JsonReader& json) const {
    if (std::ranges::none_of(devicePrefixes, [this](const char* prefix) { return path.starts_with(prefix); }))
        json["path"].Fail("names no device");
    if (deadZone < 0 || deadZone >= 1)
        json["deadZone"].Fail("must be at least 0 and below 1");
    if (sends < 1)
        json["sends"].Fail("must be at least 1");
}

std::string_view Binding::Device() const {
    // For "<Mouse>/position" the '>' is at 6, so five characters from 1 give "Mouse"; Control
    // starts after the '/' at 7.
    return std::string_view{path}.substr(1, path.find('>') - 1);
}

std::string_view Binding::Control() const {
    return std::string_view{path}.substr(path.find('/') + 1);
}

DeviceKind Binding::Kind() const {
    if (Device() == "Touch")
        return DeviceKind::Touch;
    return Device() == "Gamepad" ? DeviceKind::Gamepad : DeviceKind::KeyboardAndMouse;
}

Vec2 Binding::Shape(Vec2 value, float heldSeconds) const {
    // Halfway through the ramp the factor is 0.625.
    if (push)
        return *push * value.x * (rampSeconds > 0 ? Lerp(rampStart, 1.0f, Clamp01(heldSeconds / rampSeconds)) : 1);
    // With a dead zone of 0.2, a length of 0.6 gives 0.5, which a curve of 2 turns into 0.25.
    const float travel = Clamp01((glm::length(value) - deadZone) / (1 - deadZone));
    return Normalized(value) * std::pow(travel, curve);
}

} // namespace ironhold
