/*
 * Sets an object to 92 percent scale and springs it to scale 1, slightly past it on the way,
 * whatever its scale was before.
 */
#include "screens/parts/PopUp.h"

#include "engine/scene/Tween.h"

namespace ironhold {
namespace {

constexpr float startScale = 0.92f;
constexpr float popSeconds = 0.2f;

} // namespace

void PopUp::Play(Object& object) {
    object.SetLocalScale(Vec3{startScale});
    Tween::Scale(object, Vec3{1}, popSeconds).With(Ease::OutBack);
}

} // namespace ironhold
