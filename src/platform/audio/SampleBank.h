#pragma once

#include "engine/audio/AudioClip.h"

#include <atomic>
#include <cstdint>
#include <optional>
#include <thread>
#include <vector>

namespace ironhold {

/// Synthesizes every clip on a thread of its own, the shortest first, so that neither start-up nor a frame waits.
class SampleBank {
public:
    SampleBank();

    /// Hands a clip's samples over, once. Nothing while they are still being made.
    std::optional<std::vector<std::int16_t>> Take(const AudioClip& clip);
    void WaitFor(const AudioClip& clip) const { EntryOf(clip).ready.wait(false); }

private:
    struct Entry {
        std::vector<std::int16_t> samples;
        std::atomic<bool> ready = false;
    };

    std::size_t IndexOf(const AudioClip& clip) const { return static_cast<std::size_t>(&clip - clips.data()); }
    const Entry& EntryOf(const AudioClip& clip) const { return entries[IndexOf(clip)]; }
    void SynthesizeAll(const std::stop_token& stop);

    std::span<const AudioClip> clips;
    std::vector<Entry> entries;
    std::jthread worker; // Last, so that it has ended before what it writes to goes.
};

} // namespace ironhold
