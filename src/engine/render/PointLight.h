#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace ironhold {

/// A pool of light without shadows. Only the few nearest to the middle of the picture shine at a time.
class PointLight : public Component {
public:
    explicit PointLight(Color color = {}, float range = 5, float intensity = 1)
        : color(color), range(range), intensity(intensity) {}

    void OnEnable() override;
    void OnDisable() override;

    Color color;
    float range;
    float intensity;
};

} // namespace ironhold
