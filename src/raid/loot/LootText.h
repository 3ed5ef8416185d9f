#pragma once

#include "engine/scene/Object.h"

namespace ironhold {

class Camera;
class ParticleSystem;
class WorldText;

/// Floats up from a container to tell what was just taken: a text, photographed onto a particle.
class LootText : public Component {
public:
    /// With its parts, on a child of `container` at `height`; without them where there is no screen.
    static LootText& AddTo(Object& container, float height);

    void ShowLootText(std::string text);

    Ref<ParticleSystem> lootTextParticles;
    Ref<WorldText> lootText;
    Ref<Camera> lootCamera;

private:
    Routine ReleaseRenderTexture();
};

} // namespace ironhold
