/*
 * Keeps a fixed set of voices by game time and brings the device in line with them in the sound
 * phase. Playing only fills a voice in; a later update starts it on the device, follows its source
 * and frees it when its time is up.
 */
#include "engine/audio/Mixer.h"

#include "engine/base/Time.h"
#include "engine/scene/Object.h"

#include <algorithm>
#include <cmath>

namespace ironhold {
namespace {

/// Above 1, a sound loses most of its volume early and then lingers.
constexpr float falloffPower = 1.5f;
/// A sound that the device could not start within this time is better left out than heard late.
constexpr float maxLateness = 0.15f;
constexpr float minPitch = 0.1f;

} // namespace

float Mixer::Voice::SecondsPlayed() const {
    return static_cast<float>(Time::Now() - startTime);
}

Mixer::Mixer() {
    App::On(Phase::Sound).Subscribe(this, &Mixer::Update);
}

void Mixer::SetDevice(std::unique_ptr<AudioDevice> value) {
    for (Voice& voice : voices)
        TakeOffDevice(voice);
    device = std::move(value);
}

void Mixer::Play(const AudioSource& source, const AudioClip& clip, Kind kind) {
    if (!source.IsRunning())
        return;
    Voice voice{&clip, source, kind, source.volume, std::max(source.pitch, minPitch), Time::Now()};
    // The mix must be known before the new sound is weighed against the others. Free voices weigh
    // least and go first. A tie goes to the newcomer, so a loop can displace a loop, but a clip
    // cannot.
    Track(voice);
    Voice& weakest = *std::ranges::min_element(voices, {}, Importance);
    if (Importance(weakest) > Importance(voice))
        return;
    TakeOffDevice(weakest);
    weakest = voice;
}

void Mixer::Stop(const AudioSource& source, bool oneShotsToo) {
    for (Voice& voice : voices) {
        if (voice.clip && voice.source == &source && (oneShotsToo || voice.kind != Kind::OneShot)) {
            TakeOffDevice(voice);
            voice.clip = nullptr;
        }
    }
}

bool Mixer::IsPlaying(const AudioSource& source, std::string_view soundName) const {
    return std::ranges::any_of(voices, [&](const Voice& voice) {
        return voice.clip && voice.source == &source && (soundName.empty() || voice.clip->name == soundName);
    });
}

void Mixer::Update() {
    for (Voice& voice : voices) {
        if (voice.clip && voice.kind != Kind::Loop && voice.SecondsPlayed() >= voice.SecondsLong())
            voice.clip = nullptr;
        // Voices that have just run out are silenced here too. A paused voice keeps its clip, so a
        // loop starts afresh after the pause.
        if (!voice.clip || paused) {
            TakeOffDevice(voice);
            continue;
        }
        if (!device)
            continue;
        const VoiceMix before = voice.mix;
        Track(voice);
        // A start that fails is tried again at the next update. With a delta of 0.1 seconds, a
        // clip is given up once it is more than 0.25 seconds old.
        if (voice.onDevice && voice.mix != before)
            device->SetMix(IndexOf(voice), voice.mix);
        else if (!voice.onDevice && (voice.kind == Kind::Loop || voice.SecondsPlayed() <= maxLateness + Time::Delta()))
            voice.onDevice =
                device->Start(IndexOf(voice), *voice.clip, voice.pitch, voice.kind == Kind::Loop, voice.mix);
    }
}

void Mixer::Track(Voice& voice) const {
    if (const AudioSource* source = voice.source.Get()) {
        voice.position = source->GetObject().Position();
        voice.spatialBlend = Clamp01(source->spatialBlend);
        voice.minDistance = source->minDistance;
        voice.maxDistance = source->maxDistance;
    }
    // Rebuilt from the volume each time, or the factor below would pile up over the updates.
    voice.mix = {voice.volume, {}};
    if (voice.spatialBlend == 0 || listeners.empty())
        return;

    const Object& ears = listeners.back()->GetObject();
    const Vec3 offset = ears.ToLocalDirection(voice.position - ears.Position());
    const float fadeLength = std::max(voice.maxDistance - voice.minDistance, std::numeric_limits<float>::epsilon());
    // Between 12 and 50, a distance of 31 gives 19 / 38 = 0.5, and at full blend a gain factor of
    // about 0.35.
    const float nearness = Clamp01((voice.maxDistance - glm::length(offset)) / fadeLength);
    voice.mix.gain *= Lerp(1.0f, std::pow(nearness, falloffPower), voice.spatialBlend);
    voice.mix.direction = Lerp(Axis::forward, Normalized(offset), voice.spatialBlend);
}

float Mixer::Importance(const Voice& voice) {
    if (!voice.clip)
        return -infinity;
    if (voice.kind == Kind::Loop)
        return infinity;
    // Nearly every sound is loudest at its start.
    return voice.mix.gain * (1 - voice.SecondsPlayed() / voice.SecondsLong());
}

void Mixer::TakeOffDevice(Voice& voice) {
    // A voice is marked as on the device only while there is one, so the pointer is not null here.
    if (std::exchange(voice.onDevice, false))
        device->Stop(IndexOf(voice));
}

} // namespace ironhold
