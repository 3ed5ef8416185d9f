#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace ironhold {

struct SoundRecipe;

/// One variant of a sound. It holds no samples: a sound device synthesizes them, so without one a clip costs nothing.
struct AudioClip {
    /// The sound's, which its variants share.
    std::string name;
    int variant = 0;
    float seconds = 0;
    std::shared_ptr<const SoundRecipe> recipe;
};

/// The clips of content/sounds. They last as long as the process, so plain pointers to them are safe to keep.
namespace AudioClips {

std::span<const AudioClip> All();
/// Empty when there is no such sound.
std::span<const AudioClip> VariantsOf(std::string_view name);

} // namespace AudioClips
} // namespace ironhold
