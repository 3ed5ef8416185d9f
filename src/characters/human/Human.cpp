/*
 * Ties a character's parts together: it subscribes to changes of its items and to animation
 * events, builds the skin when the client starts, and each late frame turns the body and sends the
 * local player's target to the server.
 */
#include "characters/human/Human.h"

#include "characters/body/HumanAnimations.h"
#include "core/audio/AudioEvent.h"
#include "core/startup/GameManager.h"
#include "engine/animation/Animator.h"
#include "engine/base/Time.h"
#include "engine/net/NetworkAnimator.h"
#include "engine/net/NetworkTransform.h"
#include "engine/render/Highlight.h"

namespace ironhold {

void Human::OnCreate() {
    explosives.onChanged.Subscribe(this, &Human::ExplosivesUpdated);
    consumables.onChanged.Subscribe(this, &Human::ConsumablesUpdated);
    animator->OnEvent(HumanAnimations::Events::WeaponInHand).Subscribe(this, &Human::WeaponInHand);
    animator->OnEvent(HumanAnimations::Events::WeaponInHolster).Subscribe(this, &Human::WeaponInHolster);
    animator->OnEvent(HumanAnimations::Events::GrenadeInHand).Subscribe(this, &Human::GrenadeInHand);

    // Offline there is nobody to synchronise with, so the network helpers are removed.
    if (GameManager::IsOnline())
        return;
    if (networkAnimator)
        networkAnimator->RemoveNow();
    if (NetworkTransform* smoothing = GetObject().Get<NetworkTransform>())
        smoothing->RemoveNow();
}

void Human::OnClientStart() {
    stats = HumanStats{humanData};
    CreateSkin();
}

void Human::OnLateFrame() {
    // After a long frame the turn would otherwise swing past its target.
    if (targetRotation)
        SetRotation(Slerp(GetObject().Rotation(), *targetRotation, Clamp01(rotationSpeed * Time::Delta())));
    if (!HasAuthority())
        CatchUpHands();
    if (!IsServer()) {
        AdoptLinkedCompanion();
        ReportTarget();
    }
}

void Human::SetHightlight(bool active) {
    if (highlight)
        highlight->highlighted = active;
}

void Human::PlayOneShot(const std::shared_ptr<const AudioEvent>& sound) const {
    sound->Play(*audioSource, true);
}

IHumanController& Human::Controller() const {
    struct Nobody final : IHumanController {};
    // Stands in when no controller is set, so that callers need no null check. All characters
    // share it, so it must hold no state.
    static Nobody nobody;
    return humanController ? *humanController : nobody;
}

void Human::ReportTarget() {
    // The exchange records the target as it compares, so a command goes out only when the target
    // changes, not every frame.
    if (IsLocalPlayer() && std::exchange(reportedTarget, target) != target)
        CmdSetTarget(target);
}

void Human::OnCmdSetTarget(Ref<Human> newTarget) {
    target = newTarget;
}

} // namespace ironhold
