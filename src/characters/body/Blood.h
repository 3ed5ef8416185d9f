#pragma once

#include "engine/scene/Object.h"

namespace ironhold {

class ParticleSystem;

/// The splatter of a hit, on a child of the character.
class Blood : public Component {
public:
    static constexpr int bloodCountFront = 10;
    static constexpr int bloodCountBack = 24;

    /// Neither where there is no screen.
    Ref<ParticleSystem> blood;
    Ref<ParticleSystem> bloodBack;

    /// A `hitPos` of zero stands for a hit from nowhere in particular.
    void Splatter(Vec3 hitPos, int bloodParticlesFront, int bloodParticlesBack);
    void SplatterExecution(const Object& hitPos);
    /// Three splatters, each thinner than the last.
    Routine ExecutionSplaterRoutine(Ref<Object> hitPos);
};

Blood& AddBlood(Object& character);

} // namespace ironhold
