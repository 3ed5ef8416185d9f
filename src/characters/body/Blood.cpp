/*
 * Sprays blood from two particle systems that face opposite ways on a child at the character's
 * chest. Splatter does the work for both kinds of execution effect, by turning that child toward
 * the hit and emitting at the hit's position. Without a graphics device the systems are never
 * made, and the calls do nothing.
 */
#include "characters/body/Blood.h"

#include "engine/effects/ParticleSystem.h"
#include "engine/render/Graphics.h"

namespace ironhold {
namespace {

constexpr Vec3 chest{0, 1.3f, 0};
constexpr int executionSplatters = 3;
constexpr Seconds splatterInterval{0.8f};

} // namespace

void Blood::Splatter(Vec3 hitPos, int bloodParticlesFront, int bloodParticlesBack) {
    if (!blood)
        return;
    Object& object = GetObject();
    if (hitPos == Vec3{0})
        hitPos = object.Position();
    else
        object.SetRotation(LookRotation(hitPos - object.Position()));
    blood->Emit(bloodParticlesFront, {.position = hitPos});
    bloodBack->Emit(bloodParticlesBack, {.position = hitPos});
}

void Blood::SplatterExecution(const Object& hitPos) {
    Splatter(hitPos.Position(), bloodCountBack, bloodCountFront);
}

Routine Blood::ExecutionSplaterRoutine(Ref<Object> hitPos) {
    // The reference is tested again before each splatter, since the object may go away during the
    // wait. Dividing whole numbers by i gives 10, 5 and 3 particles in front and 24, 12 and 8
    // behind.
    for (int i = 1; i <= executionSplatters && hitPos; ++i) {
        Splatter(hitPos->Position(), bloodCountFront / i, bloodCountBack / i);
        co_await splatterInterval;
    }
    co_await NextFrame{};
}

Blood& AddBlood(Object& character) {
    Object& object = character.CreateChild("Blood");
    object.SetLocalPosition(chest);
    Blood& blood = object.Add<Blood>();
    // Blood only ever falls on a screen: a server's characters bleed nothing.
    if (!Graphics::Device())
        return blood;
    blood.blood = object.Add<ParticleSystem>("BloodFront");
    Object& back = object.CreateChild("Back");
    back.SetLocalRotation(AngleAxis(180, Axis::up));
    blood.bloodBack = back.Add<ParticleSystem>("BloodBack");
    return blood;
}

} // namespace ironhold
