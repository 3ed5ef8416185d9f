/*
 * Adds the human animator to a character and attaches the behaviours that clear the equipping
 * triggers.
 */
#include "characters/body/HumanAnimations.h"

#include "characters/body/NonQueuedTrigger.h"
#include "engine/scene/Object.h"

namespace ironhold {

Animator& HumanAnimations::AddAnimator(Object& character) {
    // All characters share these two objects, which works because they hold only a trigger's name
    // and are handed the animator on each call.
    static const auto resetRifle = std::make_shared<NonQueuedTrigger>("EquippingRifle");
    static const auto resetHandgun = std::make_shared<NonQueuedTrigger>("EquippingHandgun");

    auto& animator = character.Add<Animator>(assetName);
    // Drawing and holstering clear the same trigger, so leaving either state drops a request that
    // is still waiting.
    for (const char* state : {"DrawRifle", "HolsterRifle"})
        animator.AddBehaviour(Layers::WeaponHandling, state, resetRifle);
    for (const char* state : {"DrawHandgun", "HolsterHandgun"})
        animator.AddBehaviour(Layers::WeaponHandling, state, resetHandgun);
    return animator;
}

} // namespace ironhold
