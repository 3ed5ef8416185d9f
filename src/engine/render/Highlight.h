#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace ironhold {

struct HighlightProfile {
    Color color = Color::Hex(0xFFD53D);
    /// Of the rim, in pixels of a picture 720 high.
    float width = 4;
    /// How far the surface itself pulses toward the colour, 0 to 1.
    float glow = 0.15f;
    /// Where something hides the meshes, their silhouette shows through it in the colour.
    bool showsThrough = false;
};

/// While it is highlighted, draws a bright rim round every mesh on and below its object.
class Highlight : public Component {
public:
    explicit Highlight(HighlightProfile profile = {}) : profile(profile) {}

    void OnEnable() override;
    void OnDisable() override;

    HighlightProfile profile;
    bool highlighted = false;
};

} // namespace ironhold
