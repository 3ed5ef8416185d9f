#pragma once

#include "engine/audio/AudioSource.h"

#include <vector>

namespace ironhold {

class JsonReader;

struct RangedFloat {
    float minValue = 1;
    float maxValue = 1;

    /// Written as [min, max].
    void ReadJson(const JsonReader& json);
};

/// A set of clips, each play of which differs a little in volume and pitch.
struct AudioEvent {
    std::vector<const AudioClip*> clips;
    RangedFloat volume;
    RangedFloat pitch;

    /// Plays a random clip: as a one-shot over what `source` plays, or else in its place. Without clips it does
    /// nothing.
    void Play(AudioSource& source, bool oneShot) const;
    void Play(AudioSource& source, int index) const;
    void Play(AudioSource& source, const AudioClip& clip) const;
    void Stop(AudioSource& source) const { source.Stop(); }

private:
    void Prepare(AudioSource& source, const AudioClip& clip) const;
};

struct AmbientAudioEvent : AudioEvent {
    void PlayLoop(AudioSource& source) const;
};

} // namespace ironhold
