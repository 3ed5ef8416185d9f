/*
 * Puts a manager and an audio source on one object, and lets callers reach that source through the
 * registered manager without a reference of their own.
 */
#include "core/audio/AudioManager.h"

namespace ironhold {

AudioManager& AudioManager::AddTo(Object& object) {
    auto& manager = object.Add<AudioManager>();
    manager.globalAudioSource = object.Add<AudioSource>();
    return manager;
}

AudioSource* AudioManager::GetGlobalAudioSource() {
    const AudioManager* manager = Registered();
    return manager ? manager->globalAudioSource.Get() : nullptr;
}

} // namespace ironhold
