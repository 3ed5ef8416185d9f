/*
 * Sends interface clips to the audio manager's source, and drops the request when the source or
 * the clip is missing.
 */
#include "core/audio/UIAudio.h"

#include "core/audio/AudioManager.h"

namespace ironhold {

AudioSource* UIAudio::GetGlobalAudioSource() {
    return AudioManager::GetGlobalAudioSource();
}

void UIAudio::PlayGlobally(const AudioClip* clip) const {
    if (AudioSource* source = GetGlobalAudioSource(); source && clip)
        Play(*source, *clip);
}

} // namespace ironhold
