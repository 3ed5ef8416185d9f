#pragma once

#include "engine/net/NetworkStream.h"

namespace ironhold {

/// Carries a spawned object's position and rotation from the peer that drives it to the others, where it overrides
/// them late in every frame.
class NetworkTransform final : public NetworkStream {
public:
    NetworkTransform() : NetworkStream(MessageKind::Motion) {}

private:
    void Capture(Values& values) const override;
    void Apply(const Values& from, const Values& to, float t) override;
};

} // namespace ironhold
