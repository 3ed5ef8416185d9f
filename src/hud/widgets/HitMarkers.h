#pragma once

#include "engine/scene/Object.h"

#include <array>

namespace ironhold {

class Element;
class Image;
class Ui;

/// Wedges round the player that point for a moment at whoever has hit it, who is often off the screen.
class HitMarkers : public Component {
public:
    struct Marker {
        /// Sits on the player, and points up the screen until it is turned.
        Ref<Element> dial;
        Ref<Image> wedge;
        Ref<Object> attacker;
        /// Where the attacker was last, since it may go before its marker does.
        Vec3 source;
        float secondsLeft = 0;
    };

    static HitMarkers& Build(const Ui& parent);

    std::array<Marker, 3> markers;

    /// An attacker keeps its marker, and a new one takes the oldest.
    void Show(Object& victim, Object& attacker);
    void OnLateFrame() override;

private:
    Ref<Object> player;
};

} // namespace ironhold
