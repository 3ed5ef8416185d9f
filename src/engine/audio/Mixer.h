#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/App.h"

#include <array>
#include <memory>
#include <vector>

namespace ironhold {

/// The sounds that the current app is playing. When every voice is taken, the least audible sound gives way.
class Mixer : public Tracked {
public:
    Mixer();
    static Mixer& Get() { return App::Static<Mixer>(); }

    /// Without a device the game runs the same, in silence.
    void SetDevice(std::unique_ptr<AudioDevice> value);

private:
    friend class AudioListener;
    friend class AudioSource;

    enum class Kind { Clip, Loop, OneShot };

    struct Voice {
        /// Null while the voice is free.
        const AudioClip* clip = nullptr;
        Ref<const AudioSource> source;
        Kind kind = Kind::Clip;
        float volume = 1;
        float pitch = 1;
        double startTime = 0;
        /// What the source last said, kept for a one-shot that outlives it.
        Vec3 position;
        float spatialBlend = 0;
        float minDistance = 0;
        float maxDistance = 0;
        VoiceMix mix;
        bool onDevice = false;

        float SecondsPlayed() const;
        float SecondsLong() const { return clip->seconds / pitch; }
    };

    void Play(const AudioSource& source, const AudioClip& clip, Kind kind);
    void Stop(const AudioSource& source, bool oneShotsToo);
    bool IsPlaying(const AudioSource& source, std::string_view soundName) const;

    void Update();
    /// Brings the voice's place and mix up to date.
    void Track(Voice& voice) const;
    static float Importance(const Voice& voice);
    void TakeOffDevice(Voice& voice);
    int IndexOf(const Voice& voice) const { return static_cast<int>(&voice - voices.data()); }

    std::unique_ptr<AudioDevice> device;
    std::array<Voice, AudioDevice::voiceCount> voices;
    std::vector<Ref<AudioListener>> listeners;
    bool paused = false;
};

} // namespace ironhold
