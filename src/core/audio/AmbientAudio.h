#pragma once

#include "core/audio/AudioEvent.h"

#include <memory>

namespace ironhold {

/// Starts a place's ambient loop on its first frame.
class AmbientAudio : public Component {
public:
    /// Adds the component and its source to `object`. `key` names an `AmbientAudioEvent`, such as "Audio/TheWest".
    static AmbientAudio& AddTo(Object& object, std::string_view key);

    std::shared_ptr<const AmbientAudioEvent> ambientAudioEvent;
    Ref<AudioSource> audioSource;

    void OnFirstFrame() override;
};

} // namespace ironhold
