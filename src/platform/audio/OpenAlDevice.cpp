/*
 * Plays clips through OpenAL, either on the system's speakers or into memory on request. Both ways
 * of opening share one function, which makes the context current before it builds the device
 * object, because the constructor already issues OpenAL calls. A voice number is an index into a
 * fixed array of sources. Starting a voice looks up the clip's buffer, which is filled from the
 * sample bank on first use and then kept until the device goes.
 */
#include "platform/audio/OpenAlDevice.h"

#include "engine/audio/Synthesizer.h"
#include "engine/base/Log.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <fcntl.h>
#include <unistd.h>

namespace ironhold {
namespace {

/// The system's sound libraries print a page of complaints when they find no device, which would bury our one warning.
ALCdevice* OpenDefaultDeviceQuietly() {
    const int errors = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY);
    if (errors >= 0)
        dup2(nowhere, STDERR_FILENO);
    // Standard error belongs to the whole process, so it is diverted for this one call and put
    // back straight after.
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(errors, STDERR_FILENO);
    close(nowhere);
    close(errors);
    return device;
}

} // namespace

struct OpenAlDevice::Connection {
    // Declared before the context because members are destroyed in reverse order, and a device
    // cannot be closed while it still has a context.
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device{nullptr, alcCloseDevice};
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context{nullptr, alcDestroyContext};
    bool loopback = false;

    /// Takes `device`, which may be null, over.
    static std::unique_ptr<OpenAlDevice> Open(ALCdevice* device, bool loopback, std::vector<ALCint> attributes) {
        // The limiter keeps a volley of shots from clipping.
        attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});
        auto connection = std::make_unique<Connection>();
        connection->loopback = loopback;
        connection->device.reset(device);
        if (device)
            connection->context.reset(alcCreateContext(device, attributes.data()));
        // A null device leaves the context null too, so every failure ends here, and dropping
        // `connection` releases whatever had been opened.
        if (!connection->context || !alcMakeContextCurrent(connection->context.get())) {
            Log::Warning("No sound device could be opened; playing without sound");
            return nullptr;
        }
        return std::make_unique<OpenAlDevice>(std::move(connection));
    }
};

std::unique_ptr<OpenAlDevice> OpenAlDevice::OpenSpeakers() {
    return Connection::Open(OpenDefaultDeviceQuietly(), false, {});
}

std::unique_ptr<OpenAlDevice> OpenAlDevice::OpenLoopback() {
    return Connection::Open(alcLoopbackOpenDeviceSOFT(nullptr), true,
                            {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                             ALC_FREQUENCY, soundSampleRate});
}

OpenAlDevice::OpenAlDevice(std::unique_ptr<Connection> connection) : connection(std::move(connection)) {
    // The mixer works out distances; here a position is only a direction from the listener.
    alDistanceModel(AL_NONE);
    alGenSources(voiceCount, sources.data());
    for (const ALuint source : sources)
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
}

OpenAlDevice::~OpenAlDevice() {
    // Sources go first, since a buffer still attached to one cannot be deleted. The context is let
    // go last, so that it is no longer current when `connection` destroys it.
    alDeleteSources(voiceCount, sources.data());
    for (const auto& [clip, buffer] : buffers)
        alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
}

bool OpenAlDevice::Start(int voice, const AudioClip& clip, float pitch, bool loop, const VoiceMix& mix) {
    // This comes before the source is touched, so a clip that is not ready leaves the voice as it
    // was.
    const ALuint buffer = BufferOf(clip);
    if (buffer == 0)
        return false;
    const ALuint source = sources[voice];
    // OpenAL refuses to change the buffer of a source that is playing or paused.
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(source, AL_LOOPING, loop);
    alSourcef(source, AL_PITCH, pitch);
    SetMix(voice, mix);
    alSourcePlay(source);
    return true;
}

void OpenAlDevice::SetMix(int voice, const VoiceMix& mix) {
    alSourcef(sources[voice], AL_GAIN, mix.gain);
    // OpenAL's listener faces the other way along z.
    alSource3f(sources[voice], AL_POSITION, mix.direction.x, mix.direction.y, -mix.direction.z);
}

void OpenAlDevice::Stop(int voice) {
    alSourceStop(sources[voice]);
}

void OpenAlDevice::Render(std::span<Vec2> frames) {
    // One Vec2 is one stereo frame of floats, the format that `OpenLoopback` asks for, so the
    // count is in frames.
    alcRenderSamplesSOFT(connection->device.get(), frames.data(), static_cast<ALCsizei>(frames.size()));
}

unsigned OpenAlDevice::BufferOf(const AudioClip& clip) {
    if (const auto found = buffers.find(&clip); found != buffers.end())
        return found->second;
    if (connection->loopback)
        bank.WaitFor(clip);
    const auto samples = bank.Take(clip);
    if (!samples)
        return 0;
    // The entry is made only once the samples are in hand. A 0 stored earlier would be found by
    // every later call, and the clip would stay silent.
    ALuint& buffer = buffers[&clip];
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO16, samples->data(), static_cast<ALsizei>(std::span{*samples}.size_bytes()),
                 soundSampleRate);
    return buffer;
}

} // namespace ironhold
