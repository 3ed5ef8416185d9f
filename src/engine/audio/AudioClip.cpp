/*
 * Reads each sounds file once, on the first request, into one flat list that does not change
 * afterwards. The variants of a sound sit next to each other in it, which lets a lookup by name
 * answer with a span.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/SoundRecipe.h"
#include "engine/base/Content.h"

#include <algorithm>

namespace ironhold {
namespace {

std::vector<AudioClip> LoadClips() {
    std::vector<AudioClip> clips;
    for (const auto& [name, file] : Content::List("sounds", ".sounds")) {
        auto recipes = ParseSoundRecipes(Content::ReadText(file));
        if (!recipes)
            Content::Fail(file, recipes.Error());
        for (SoundRecipe& parsed : *recipes) {
            const auto recipe = std::make_shared<const SoundRecipe>(std::move(parsed));
            if (std::ranges::find(clips, recipe->name, &AudioClip::name) != clips.end())
                Content::Fail(file, "has a second sound named \"" + recipe->name + "\"");
            // A recipe with 3 variants adds clips 0, 1 and 2 in a row, which share it. Parsing
            // refuses fewer than 1, so the duplicate check can find every earlier name among the
            // clips.
            for (int variant = 0; variant < recipe->variants; ++variant)
                clips.push_back({recipe->name, variant, recipe->Seconds(), recipe});
        }
    }
    return clips;
}

} // namespace

std::span<const AudioClip> AudioClips::All() {
    static const std::vector<AudioClip> clips = LoadClips();
    return clips;
}

std::span<const AudioClip> AudioClips::VariantsOf(std::string_view name) {
    const auto first = std::ranges::find(All(), name, &AudioClip::name);
    if (first == All().end())
        return {};
    return {first, first + first->recipe->variants};
}

} // namespace ironhold
