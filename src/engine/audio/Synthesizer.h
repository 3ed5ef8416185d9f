#pragma once

#include "engine/audio/AudioClip.h"

#include <vector>

namespace ironhold {

constexpr int soundSampleRate = 44100;
/// No synthesized sample is further from zero.
constexpr float soundPeakLimit = 0.89f;

/// The clip's mono samples, the same on every call. It touches no shared state, so any thread may call it.
std::vector<float> Synthesize(const AudioClip& clip);

} // namespace ironhold
