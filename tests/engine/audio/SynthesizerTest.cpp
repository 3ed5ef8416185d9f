/*
 * Turns sound recipes into samples and measures them as numbers: length, loudness, peaks, quiet
 * ends and the join of a loop. It also checks that a sound depends on its name and that the
 * parser's errors say where a recipe is wrong.
 */
#include "engine/audio/Synthesizer.h"

#include "engine/audio/SoundRecipe.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace ironhold {
namespace {

// Root mean square, a measure of loudness. The span must not be empty, as the sum is divided by
// its size.
float Rms(std::span<const float> samples) {
    double energy = 0;
    for (const float sample : samples)
        energy += sample * sample;
    return static_cast<float>(std::sqrt(energy / static_cast<double>(samples.size())));
}

TEST(SynthesizerTest, EverySoundIsAudibleUnclippedAndCleanAtItsEnds) {
    ASSERT_FALSE(AudioClips::All().empty());
    for (const AudioClip& clip : AudioClips::All()) {
        SCOPED_TRACE(clip.name);
        const std::vector<float> samples = Synthesize(clip);
        EXPECT_NEAR(static_cast<float>(samples.size()) / soundSampleRate, clip.seconds, 1e-3);
        EXPECT_GT(std::ranges::max(samples), 0.04f);
        // The negated comparison also counts NaN, which a plain "at or above the limit" would let
        // pass.
        EXPECT_LE(std::ranges::count_if(samples, [](float s) { return !(std::abs(s) < soundPeakLimit); }), 1);
        // A sound that plays once must start low and fade to near silence in its last hundredth of
        // a second, or its ends would click. A loop runs on into its own start instead.
        if (clip.recipe->loop == 0) {
            EXPECT_LT(std::abs(samples.front()), 0.1f);
            EXPECT_LT(Rms(std::span{samples}.last(soundSampleRate / 100)), 0.003f);
        }
    }
}

TEST(SynthesizerTest, ALoopHasNoSeam) {
    // The last layer starts at 2.5 seconds in a loop of 3 and decays over 9, so its tail has to
    // carry on past the seam.
    for (const char* layer : {"noise lp 300 swells 2", "sine hz 100", "sine hz 100 at 2.5 attack 0.3 decay 9"}) {
        const auto recipes = ParseSoundRecipes(std::string{"sound Hum loop 3\n"} + layer);
        const std::vector<float> samples = Synthesize({.recipe = std::make_shared<SoundRecipe>(recipes->front())});
        const float before = Rms(std::span{samples}.last(soundSampleRate / 10));
        // The tolerance follows the loudness near the end, so quiet and loud layers are held to
        // the same standard.
        EXPECT_NEAR(samples.back(), samples.front(), before / 5) << layer;
        EXPECT_NEAR(Rms(std::span{samples}.first(soundSampleRate / 10)), before, before / 2) << layer;
    }
}

TEST(SynthesizerTest, ANameSeedsTheSameSoundOnEveryProcessor) {
    // The seed of "\x01\x00" equals that of "\x00\x83" only if the byte 0x83 counts as 131, as it does where a plain
    // char is unsigned; where it is signed, as on x86-64, it would count as -125.
    const auto recipes = ParseSoundRecipes("sound Hiss\nnoise decay 0.2");
    const auto recipe = std::make_shared<SoundRecipe>(recipes->front());
    const auto named = [&recipe](std::string name) { return Synthesize({.name = std::move(name), .recipe = recipe}); };
    // The length of 2 is given because a string made from the literal alone would stop at its zero
    // byte.
    EXPECT_EQ(named({"\x01\x00", 2}), named({"\x00\x83", 2}));
    EXPECT_NE(named({"\x01\x00", 2}), named({"\x01\x01", 2}));
}

TEST(SynthesizerTest, ABrokenRecipeNamesItsLineAndField) {
    for (const auto& [text, message] : {std::pair{"sound A\n noise decya 1", "line 2: \"decya\" is not a field"},
                                        {"sound A\n sine hz 90>x decay 1", "line 2: \"hz\" has no valid value"},
                                        {"sound A\n\n sine decay 1", "line 3: a tone needs \"hz\""},
                                        {"noise decay 1", "line 1: \"noise\""},
                                        {"sound A", "\"A\" has no layers"}})
        EXPECT_THAT(ParseSoundRecipes(text).Error(), testing::StartsWith(message));
}

} // namespace
} // namespace ironhold
