#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace ironhold {

/// Plays clips where its object is. A sound keeps the volume and the pitch that it started with.
class AudioSource : public Component {
public:
    const AudioClip* clip = nullptr;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    /// From 0, the same everywhere, to 1, heard from its direction and fading with distance.
    float spatialBlend = 0;
    /// Full volume reaches this far, which is about the way from the camera to the player.
    float minDistance = 12;
    /// Silent beyond.
    float maxDistance = 50;

    /// Starts `clip` in place of the one that was playing. A source that is not running plays nothing.
    void Play();
    /// Plays a clip once, over whatever else plays. It rings out even when the source is disabled or destroyed.
    void PlayOneShot(const AudioClip& shot);
    /// Stops the clip and the one-shots.
    void Stop();
    /// Whether it plays anything or, given a name, that sound. It goes by game time, with or without a sound device.
    bool IsPlaying(std::string_view soundName = {}) const;

    void OnDisable() override;
};

/// The ears, usually on the main camera. The one enabled last hears; without one, nothing is positional.
class AudioListener : public Component {
public:
    /// Silences everything. Sounds that start meanwhile are not saved up, but loops come back.
    static void SetPaused(bool value);
    static bool IsPaused();

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace ironhold
