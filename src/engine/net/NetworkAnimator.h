#pragma once

#include "engine/animation/AnimatorId.h"
#include "engine/net/NetworkStream.h"

namespace ironhold {

class Animator;

/// Carries an animator's floats, bools, layer weights and triggers from the peer that drives a spawned object to the
/// others. There it sets a value only when the driver's has changed, so that they may also set it themselves.
class NetworkAnimator final : public NetworkStream {
public:
    explicit NetworkAnimator(Animator& animator);

    /// Sets the trigger here at once and, from the driving peer, reliably on the others.
    void SetTrigger(AnimatorId id);

private:
    void Capture(Values& values) const override;
    void Apply(const Values& from, const Values& to, float t) override;
    void ApplyTrigger(std::uint32_t trigger) override;

    Ref<Animator> animator;
    std::vector<std::optional<float>> applied;
};

} // namespace ironhold
