#pragma once

#include "engine/animation/Animator.h"

namespace ironhold {

/// Resets a trigger when its state is left, so that one set meanwhile does not play the state again.
class NonQueuedTrigger final : public StateBehaviour {
public:
    explicit NonQueuedTrigger(std::string triggerParam) : triggerParam(std::move(triggerParam)) {}

    void OnStateExit(Animator& animator) const override { animator.ResetTrigger(AnimatorId{triggerParam}); }

private:
    std::string triggerParam;
};

} // namespace ironhold
