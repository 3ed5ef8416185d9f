#pragma once

#include "engine/base/Fields.h"
#include "engine/base/Result.h"

#include <string>
#include <string_view>
#include <vector>

// docs/content.md explains the format and every field. Times are seconds and frequencies hertz.

namespace ironhold {

/// A frequency that glides. Zero means that there is none.
struct Glide {
    float from = 0;
    float to = 0;

    explicit operator bool() const { return from > 0; }
};

enum class Wave { Noise, Sine, Triangle, Square, Saw, Metal };

/// One wave with its envelope and filters, struck once or several times.
struct SoundLayer {
    Wave wave = Wave::Noise;
    Glide hz;
    float gain = 1;
    float at = 0;
    float attack = 0.0005f;
    float hold = 0;
    /// Until it is 60 dB down. Without one, the layer of a loop lasts all the way round.
    float decay = 0;
    /// How long every glide of the layer takes; a third of the layer's length unless set.
    float glide = 0;
    Glide lp;
    Glide hp;
    Glide bp;
    float q = 0.7f;
    float vibrato = 0;
    float depth = 0;
    int swells = 0;
    int times = 1;
    float every = 0;
    /// The ratio of each strike's frequencies to those of the one before.
    float step = 1;
    float scatter = 0;

    FIELDS(hz, gain, at, attack, hold, decay, glide, lp, hp, bp, q, vibrato, depth, swells, times, every, step, scatter)

    float StrikeSeconds() const { return attack + hold + decay; }
};

struct SoundRecipe {
    std::string name;
    int variants = 1;
    /// The loudness of its loudest moment, in dB below full scale.
    float level = -20;
    float drive = 0;
    float room = 0;
    float tail = 0.5f;
    /// The length of a seamless loop; 0 for a sound that ends.
    float loop = 0;
    std::vector<SoundLayer> layers;

    FIELDS(variants, level, drive, room, tail, loop)

    /// How long it takes every strike and its echoes to die away.
    float RingSeconds() const;
    float Seconds() const { return loop > 0 ? loop : RingSeconds(); }
};

/// A failure names the line and the field.
Result<std::vector<SoundRecipe>> ParseSoundRecipes(std::string_view text);

} // namespace ironhold
