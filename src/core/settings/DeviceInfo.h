#pragma once

#include "engine/render/Display.h"

namespace ironhold::DeviceInfo {

enum class ScreenAspectRatio { _4_3, _23_16, _19_9, _13_6, _16_9 };

/// True for a screen that is nearer to a square than a phone's.
inline bool IsTabletScreen() {
    constexpr float narrowestPhone = 1.5f;
    return static_cast<float>(Display::Width()) / static_cast<float>(Display::Height()) < narrowestPhone;
}

/// The ratio that screens are laid out for, on any device.
constexpr ScreenAspectRatio GetScreenAspectRatio() {
    return ScreenAspectRatio::_16_9;
}

} // namespace ironhold::DeviceInfo
