#pragma once

#include "core/util/Singleton.h"
#include "engine/audio/AudioSource.h"

namespace ironhold {

/// Keeps the source that interface sounds play on.
class AudioManager : public Singleton<AudioManager> {
public:
    /// Adds a manager and its source to `object`.
    static AudioManager& AddTo(Object& object);

    /// Null while no manager is registered.
    static AudioSource* GetGlobalAudioSource();

    Ref<AudioSource> globalAudioSource;
};

} // namespace ironhold
