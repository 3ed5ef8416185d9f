// The leader's side of having a companion.

#include "characters/human/Human.h"

#include "ai/AIHuman.h"

namespace ironhold {

// Joins both ends, leader and companion. Only the server writes the link; other copies come here
// through `AdoptLinkedCompanion`.
void Human::SetCompanion(AIHuman& newCompanion) {
    companion = newCompanion;
    newCompanion.SetLeader(this);
    if (IsServer())
        companionLink = NetRef<Human>{&newCompanion};
    OnCompanionSet();
}

void Human::RemoveCompanion() {
    if (companion)
        companion->SetLeader(nullptr);
    companion = nullptr;
    if (IsServer())
        companionLink = NetRef<Human>{};
}

void Human::AdoptLinkedCompanion() {
    auto* linked = dynamic_cast<AIHuman*>(companionLink->Get());
    // Without this check an unchanged link would run `OnCompanionSet` again.
    if (companion == linked)
        return;
    if (linked)
        SetCompanion(*linked);
    else
        RemoveCompanion();
}

void Human::SetCompanionSide(float x) {
    // The companion takes the side the leader moves away from: x 0.5 puts it on the left.
    // `SetMovement` has already ruled out zero and a missing companion.
    companion->aiPosition = x > 0 ? AICompanionPosition::Left : AICompanionPosition::Right;
}

void Human::TellCompanionOfRevival() {
    if (IsServer())
        companion->OnLeaderRevived();
}

} // namespace ironhold
