#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/base/Math.h"

namespace ironhold {

/// How one voice reaches the listener.
struct VoiceMix {
    float gain = 1;
    /// In the listener's space; zero for a sound without a direction.
    Vec3 direction;

    bool operator==(const VoiceMix&) const = default;
};

/// What makes the mixer's voices heard.
class AudioDevice {
public:
    static constexpr int voiceCount = 32;

    virtual ~AudioDevice() = default;

    /// Replaces whatever `voice` was playing. False when the clip's samples are not ready yet.
    virtual bool Start(int voice, const AudioClip& clip, float pitch, bool loop, const VoiceMix& mix) = 0;
    virtual void SetMix(int voice, const VoiceMix& mix) = 0;
    virtual void Stop(int voice) = 0;
};

} // namespace ironhold
