/*
 * Turns what a component asks for into calls on the current app's mixer, which holds the voices,
 * the pause flag and the list of listeners.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Mixer.h"

namespace ironhold {

void AudioSource::Play() {
    // One-shots are left ringing. The stop comes before the check of the clip, so playing with a
    // null clip just ends the old one.
    Mixer::Get().Stop(*this, false);
    if (clip)
        Mixer::Get().Play(*this, *clip, loop ? Mixer::Kind::Loop : Mixer::Kind::Clip);
}

void AudioSource::PlayOneShot(const AudioClip& shot) {
    Mixer::Get().Play(*this, shot, Mixer::Kind::OneShot);
}

void AudioSource::Stop() {
    Mixer::Get().Stop(*this, true);
}

bool AudioSource::IsPlaying(std::string_view soundName) const {
    return Mixer::Get().IsPlaying(*this, soundName);
}

void AudioSource::OnDisable() {
    Mixer::Get().Stop(*this, false);
}

void AudioListener::SetPaused(bool value) {
    Mixer::Get().paused = value;
}

bool AudioListener::IsPaused() {
    return Mixer::Get().paused;
}

void AudioListener::OnEnable() {
    Mixer::Get().listeners.emplace_back(this);
}

void AudioListener::OnDisable() {
    std::erase(Mixer::Get().listeners, Ref{this});
}

} // namespace ironhold
