/*
 * Turns clips into 16-bit samples on a worker thread and hands each result over through its
 * entry's `ready` flag, without a lock.
 */
#include "platform/audio/SampleBank.h"

#include "engine/audio/Synthesizer.h"

#include <algorithm>
#include <limits>

namespace ironhold {

SampleBank::SampleBank()
    : clips(AudioClips::All()), entries(clips.size()),
      worker([this](const std::stop_token& stop) { SynthesizeAll(stop); }) {}

std::optional<std::vector<std::int16_t>> SampleBank::Take(const AudioClip& clip) {
    Entry& entry = entries[IndexOf(clip)];
    if (!entry.ready)
        return std::nullopt;
    // The flag stays set, so a second call gets an empty vector, not nullopt.
    return std::move(entry.samples);
}

void SampleBank::SynthesizeAll(const std::stop_token& stop) {
    std::vector<const AudioClip*> order;
    for (const AudioClip& clip : clips)
        order.push_back(&clip);
    std::ranges::sort(order, {}, &AudioClip::seconds);

    for (const AudioClip* clip : order) {
        // Checked only between clips, so destruction waits for the one in progress.
        if (stop.stop_requested())
            return;
        const std::vector<float> samples = Synthesize(*clip);
        Entry& entry = entries[IndexOf(*clip)];
        entry.samples.resize(samples.size());
        std::ranges::transform(samples, entry.samples.begin(), [](float sample) {
            return static_cast<std::int16_t>(sample * std::numeric_limits<std::int16_t>::max());
        });
        // Set last, because a reader that sees it may move the samples out at once.
        entry.ready = true;
        entry.ready.notify_all();
    }
}

} // namespace ironhold
