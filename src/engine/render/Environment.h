#pragma once

#include "engine/base/Color.h"
#include "engine/base/Fields.h"
#include "engine/scene/Component.h"

namespace ironhold {

/// The light and air of a place.
struct Atmosphere {
    /// The way that the sunlight travels.
    Vec3 sunDirection{0.5f, -0.78f, 0.38f};
    /// What a surface's colour is multiplied by in full sun, and in shade.
    Color sunColor = Color::Hex(0xFFFAEE);
    Color ambientColor = Color::Hex(0x9794C2);
    Color skyColor = Color::Hex(0x4C9FE0);
    /// The sky at the horizon, and what distant things fade into.
    Color fogColor = Color::Hex(0xF3DDB8);
    float fogStart = 35;
    float fogEnd = 120;
    /// How much of the sky is cloud, 0 to 1.
    float clouds = 0.4f;

    FIELDS(sunDirection, sunColor, ambientColor, skyColor, fogColor, fogStart, fogEnd, clouds)
};

/// Gives a scene its atmosphere. Of several, the one last enabled holds; without any, the defaults do.
class Environment : public Component {
public:
    explicit Environment(const Atmosphere& atmosphere = {}) : atmosphere(atmosphere) {}

    void OnEnable() override;
    void OnDisable() override;

    Atmosphere atmosphere;
};

} // namespace ironhold
