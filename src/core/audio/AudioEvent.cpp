/*
 * Plays clips from a set on a source that the caller supplies. Every way of playing goes through
 * `Prepare`, which sets the clip and draws a fresh volume and pitch from the event's ranges before
 * the sound starts.
 */
#include "core/audio/AudioEvent.h"

#include "engine/base/JsonReader.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"

namespace ironhold {

void RangedFloat::ReadJson(const JsonReader& json) {
    const auto bounds = json.As<Vec2>();
    minValue = bounds.x;
    maxValue = bounds.y;
    // Equal bounds are allowed and give a fixed value: [0.9, 1.1] and [1, 1] pass, while [0, 1]
    // and [1.1, 0.9] fail.
    if (minValue <= 0 || minValue > maxValue)
        json.Fail("must be positive and in rising order");
}

void AudioEvent::Play(AudioSource& source, bool oneShot) const {
    if (clips.empty())
        return;
    const AudioClip& clip = *clips[Random::Cosmetic().Range(0, static_cast<int>(clips.size()))];
    Prepare(source, clip);
    if (oneShot)
        source.PlayOneShot(clip);
    else
        source.Play();
}

void AudioEvent::Play(AudioSource& source, int index) const {
    // A bad index is logged only when there are clips; an empty event stays silent, as it does for
    // a random play.
    if (index >= 0 && index < std::ssize(clips))
        Play(source, *clips[index]);
    else if (!clips.empty())
        Log::Error("An audio event of {} clips has no clip {}", clips.size(), index);
}

void AudioEvent::Play(AudioSource& source, const AudioClip& clip) const {
    Prepare(source, clip);
    source.Play();
}

void AudioEvent::Prepare(AudioSource& source, const AudioClip& clip) const {
    source.clip = &clip;
    source.volume = Random::Cosmetic().Range(volume.minValue, volume.maxValue);
    source.pitch = Random::Cosmetic().Range(pitch.minValue, pitch.maxValue);
}

void AmbientAudioEvent::PlayLoop(AudioSource& source) const {
    if (clips.empty())
        return;
    source.loop = true;
    // Not a one-shot, because looping is a setting of the source. One random clip is drawn, and it
    // repeats at the same volume and pitch.
    Play(source, false);
}

} // namespace ironhold
