/*
 * Gives an object an audio source and the ambient event found under a key, then starts the loop on
 * the first frame, or stays silent if either is missing.
 */
#include "core/audio/AmbientAudio.h"

#include "engine/scene/Assets.h"

namespace ironhold {

AmbientAudio& AmbientAudio::AddTo(Object& object, std::string_view key) {
    auto& ambient = object.Add<AmbientAudio>();
    ambient.ambientAudioEvent = Assets::Find<const AmbientAudioEvent>(key);
    ambient.audioSource = object.Add<AudioSource>();
    return ambient;
}

void AmbientAudio::OnFirstFrame() {
    if (ambientAudioEvent && audioSource)
        ambientAudioEvent->PlayLoop(*audioSource);
}

} // namespace ironhold
