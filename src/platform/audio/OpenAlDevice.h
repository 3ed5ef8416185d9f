#pragma once

#include "engine/audio/AudioDevice.h"
#include "platform/audio/SampleBank.h"

#include <array>
#include <map>
#include <memory>

namespace ironhold {

/// Sound through OpenAL. A process has one at a time.
class OpenAlDevice final : public AudioDevice {
    struct Connection;

public:
    /// The system's speakers. Without any it warns once and returns null.
    static std::unique_ptr<OpenAlDevice> OpenSpeakers();
    /// A device that mixes only when `Render` asks. Having no clock to keep up with, it waits for a clip's samples.
    static std::unique_ptr<OpenAlDevice> OpenLoopback();

    explicit OpenAlDevice(std::unique_ptr<Connection> connection);
    ~OpenAlDevice() override;

    bool Start(int voice, const AudioClip& clip, float pitch, bool loop, const VoiceMix& mix) override;
    void SetMix(int voice, const VoiceMix& mix) override;
    void Stop(int voice) override;

    /// Fills `frames` with a loopback device's next samples, left in x and right in y.
    void Render(std::span<Vec2> frames);

private:
    /// 0 while the samples are not ready.
    unsigned BufferOf(const AudioClip& clip);

    std::unique_ptr<Connection> connection;
    std::array<unsigned, voiceCount> sources{};
    std::map<const AudioClip*, unsigned> buffers;
    SampleBank bank;
};

} // namespace ironhold
