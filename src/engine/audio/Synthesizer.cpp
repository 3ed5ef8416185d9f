#include "engine/audio/Synthesizer.h"

#include "engine/audio/SoundRecipe.h"
#include "engine/base/Random.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace ironhold {
namespace {

using Samples = std::vector<float>;

constexpr float sampleRate = soundSampleRate;
/// Envelopes, glides and filters are worked out once for this many samples.
constexpr std::size_t blockSize = 16;
/// What a decay or an echo has fallen to at its end: 60 dB down.
constexpr float silence = 0.001f;
/// How long the end of a loop's unbroken layer overlaps its start.
constexpr float loopOverlap = 1;
/// How far the frequencies of a further variant, and of a fully scattered strike, stray, in octaves.
constexpr float variantOctaves = 0.12f;
constexpr float scatterOctaves = 0.4f;
/// How far a swell moves the volume, as a share, and the filters, in octaves.
constexpr float swellGain = 0.6f;
constexpr float swellOctaves = 0.45f;
/// The overtones of a struck bar.
constexpr std::array metalPartials{1.0f, 1.47f, 2.09f, 2.76f};
/// The room's echoes in seconds, with no common measure.
constexpr std::array echoDelays{0.0297f, 0.0371f, 0.0411f, 0.0437f, 0.0533f, 0.0677f};
constexpr std::array diffusionDelays{0.0051f, 0.0017f};
constexpr float echoBrightness = 0.45f;
constexpr float diffusion = 0.7f;
/// Loudness is measured over this long, and above the bass that small speakers lose.
constexpr float loudnessSeconds = 0.1f;
constexpr float loudnessCutoff = 120;
constexpr float rumbleCutoff = 30;
constexpr float fadeOutSeconds = 0.01f;

std::size_t SamplesIn(float seconds) {
    return static_cast<std::size_t>(std::lround(seconds * sampleRate));
}

/// A state-variable filter, which stays stable while its cutoff moves.
class Filter {
public:
    struct Output {
        float low, band, high;
    };

    void Tune(float hertz, float q = 0.7f) {
        slope = std::tan(pi * std::min(hertz / sampleRate, 0.45f));
        damping = 1 / q;
        scale = 1 / (1 + slope * (slope + damping));
    }

    Output Run(float input) {
        const float band = scale * (bandState + slope * (input - lowState));
        const float low = lowState + slope * band;
        bandState = 2 * band - bandState;
        lowState = 2 * low - lowState;
        return {low, band * damping, input - damping * band - low};
    }

private:
    float slope = 0, damping = 0, scale = 0;
    float bandState = 0, lowState = 0;
};

class Oscillator {
public:
    Oscillator(Wave wave, RandomStream& random) : wave(wave), random(random) {}

    /// `advance` is the frequency in cycles a sample.
    float Next(float advance) {
        if (wave == Wave::Noise)
            return random.Value() * 2 - 1;
        cycles += advance;
        const float phase = Phase(1);
        switch (wave) {
        case Wave::Triangle: return 1 - 4 * std::abs(phase - 0.5f);
        case Wave::Square: return Saw(phase, advance) - Saw(phase < 0.5f ? phase + 0.5f : phase - 0.5f, advance);
        case Wave::Saw: return Saw(phase, advance);
        case Wave::Metal: return Metal(advance);
        default: return std::sin(2 * pi * phase);
        }
    }

private:
    float Phase(float ratio) const {
        const double turned = cycles * ratio;
        return static_cast<float>(turned - static_cast<double>(static_cast<std::int64_t>(turned)));
    }

    /// With its edge rounded over two samples, so that it does not alias.
    static float Saw(float phase, float advance) {
        const float after = std::max(1 - phase / advance, 0.0f);
        const float before = std::max(1 - (1 - phase) / advance, 0.0f);
        return 2 * phase - 1 + after * after - before * before;
    }

    float Metal(float advance) const {
        float sum = 0;
        for (const float ratio : metalPartials)
            if (advance * ratio < 0.5f)
                sum += std::sin(2 * pi * Phase(ratio)) / ratio;
        return sum / 2;
    }

    Wave wave;
    RandomStream& random;
    double cycles = 0;
};

/// One sounding of a layer.
struct Strike {
    const SoundLayer& layer;
    float start;
    float gain;
    /// The factor on every frequency.
    float tuning;
    /// The length of the loop that the sound is, or 0.
    float loop;

    bool IsUnbroken() const { return layer.decay <= 0; }
    float Seconds() const { return IsUnbroken() ? loop + loopOverlap : layer.StrikeSeconds(); }

    float Envelope(float time) const {
        if (IsUnbroken()) {
            // Where the ends overlap, a tone adds up by amplitude and noise by power.
            const float fade = Clamp01(std::min(time, Seconds() - time) / loopOverlap);
            return layer.wave == Wave::Noise ? std::sqrt(fade) : fade;
        }
        if (time < layer.attack)
            return time / layer.attack;
        return std::pow(silence, std::max(time - layer.attack - layer.hold, 0.0f) / layer.decay);
    }

    /// From -1 to 1, and the same at both ends of a loop.
    float Swell(float time) const {
        if (layer.swells == 0 || loop <= 0)
            return 0;
        const float angle = 2 * pi * static_cast<float>(layer.swells) * time / loop;
        return 0.7f * std::sin(angle) + 0.3f * std::sin(2 * angle + 2 * pi * time / loop);
    }

    float Hertz(Glide glide, float time) const {
        const float progress = Clamp01(time / (layer.glide > 0 ? layer.glide : Seconds() / 3));
        return tuning * glide.from * std::pow(glide.to / glide.from, progress * (2 - progress));
    }

    void AddTo(Samples& output, RandomStream& random) const {
        Oscillator oscillator{layer.wave, random};
        Filter low, high, band;
        const std::size_t first = std::min(SamplesIn(start), output.size());
        const std::size_t count = std::min(SamplesIn(Seconds()), output.size() - first);
        float level = 0;
        for (std::size_t block = 0; block < count; block += blockSize) {
            const float time = static_cast<float>(block + blockSize) / sampleRate;
            const float swell = Swell(time);
            const float opening = std::exp2(swell * swellOctaves);
            const float wobble = 1 + layer.depth * std::sin(2 * pi * layer.vibrato * time);
            const float advance = layer.hz ? Hertz(layer.hz, time) * wobble / sampleRate : 0;
            if (layer.lp)
                low.Tune(Hertz(layer.lp, time) * opening, layer.q);
            if (layer.hp)
                high.Tune(Hertz(layer.hp, time) * opening);
            if (layer.bp)
                band.Tune(Hertz(layer.bp, time) * opening, layer.q);
            const float rise = (gain * Envelope(time) * (1 + swell * swellGain) - level) / blockSize;

            for (std::size_t i = block; i < std::min(block + blockSize, count); ++i) {
                float sample = oscillator.Next(advance);
                sample = layer.lp ? low.Run(sample).low : sample;
                sample = layer.hp ? high.Run(sample).high : sample;
                sample = layer.bp ? band.Run(sample).band : sample;
                output[first + i] += sample * (level += rise);
            }
        }
    }
};

void AddLayer(Samples& output, const SoundLayer& layer, const AudioClip& clip, RandomStream& random) {
    float tuning = clip.variant == 0 ? 1 : std::exp2(random.Range(-variantOctaves, variantOctaves));
    for (int i = 0; i < layer.times; ++i, tuning *= layer.step) {
        const float start = layer.at + layer.every * (static_cast<float>(i) + layer.scatter * random.Value());
        const float gain = layer.gain * (1 - layer.scatter * random.Value() / 2);
        const float stray = std::exp2(layer.scatter * random.Range(-scatterOctaves, scatterOctaves));
        Strike{layer, start, gain, tuning * stray, clip.recipe->loop}.AddTo(output, random);
    }
}

float Peak(const Samples& samples) {
    float peak = std::numeric_limits<float>::min();
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

/// Rounds the peaks off, which brings the body of a bang forward.
void Saturate(Samples& samples, float drive) {
    const float scale = drive / Peak(samples);
    for (float& sample : samples)
        sample = std::tanh(sample * scale);
}

void AddRoom(Samples& samples, float share, float tailSeconds) {
    Samples wet(samples.size());
    Samples echo(samples.size());
    for (const float delaySeconds : echoDelays) {
        const std::size_t delay = SamplesIn(delaySeconds);
        const float feedback = std::pow(silence, delaySeconds / tailSeconds);
        float dulled = 0;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            dulled = Lerp(dulled, i < delay ? 0 : samples[i - delay] + feedback * echo[i - delay], echoBrightness);
            echo[i] = dulled;
            wet[i] += dulled;
        }
    }
    for (const float delaySeconds : diffusionDelays) {
        const std::size_t delay = SamplesIn(delaySeconds);
        for (std::size_t i = 0; i < samples.size(); ++i) {
            const float delayed = i < delay ? 0 : echo[i - delay];
            echo[i] = wet[i] + diffusion * delayed;
            wet[i] = delayed - diffusion * echo[i];
        }
    }
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] += wet[i] * share / echoDelays.size();
}

void CutBelow(Samples& samples, float hertz) {
    Filter filter;
    filter.Tune(hertz);
    for (float& sample : samples)
        sample = filter.Run(sample).high;
}

/// Lays whatever rings on past the end of a loop over its start.
void Fold(Samples& samples, std::size_t length) {
    for (std::size_t i = length; i < samples.size(); ++i)
        samples[i % length] += samples[i];
    samples.resize(length);
}

void FadeOut(Samples& samples) {
    const std::size_t count = std::min(SamplesIn(fadeOutSeconds), samples.size());
    for (std::size_t i = 0; i < count; ++i)
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(count);
}

/// The root mean square of the loudest stretch.
float Loudness(Samples samples) {
    CutBelow(samples, loudnessCutoff);
    const std::size_t window = SamplesIn(loudnessSeconds);
    double energy = 0;
    double most = std::numeric_limits<float>::min();
    for (std::size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i] - (i < window ? 0 : samples[i - window] * samples[i - window]);
        most = std::max(most, energy);
    }
    return static_cast<float>(std::sqrt(most / static_cast<double>(window)));
}

void SetLevel(Samples& samples, float decibels) {
    const float gain = std::min(std::pow(10.0f, decibels / 20) / Loudness(samples), soundPeakLimit / Peak(samples));
    for (float& sample : samples)
        sample = std::clamp(sample * gain, -soundPeakLimit, soundPeakLimit);
}

/// The same on every processor: a plain char is signed on x86-64 and unsigned on arm64.
std::uint64_t SeedOf(const AudioClip& clip) {
    return std::accumulate(
        clip.name.begin(), clip.name.end(), static_cast<std::uint64_t>(clip.variant),
        [](std::uint64_t seed, char letter) { return seed * 131 + static_cast<unsigned char>(letter); });
}

} // namespace

std::vector<float> Synthesize(const AudioClip& clip) {
    const SoundRecipe& recipe = *clip.recipe;
    const bool loops = recipe.loop > 0;
    RandomStream random{SeedOf(clip)};
    Samples samples(SamplesIn(std::max(recipe.RingSeconds(), loops ? recipe.loop + loopOverlap + recipe.tail : 0)));

    for (const SoundLayer& layer : recipe.layers)
        AddLayer(samples, layer, clip, random);
    if (recipe.drive > 0)
        Saturate(samples, recipe.drive);
    if (recipe.room > 0)
        AddRoom(samples, recipe.room, recipe.tail);
    CutBelow(samples, rumbleCutoff);
    if (loops)
        Fold(samples, SamplesIn(recipe.loop));
    else
        FadeOut(samples);
    SetLevel(samples, recipe.level);
    return samples;
}

} // namespace ironhold
