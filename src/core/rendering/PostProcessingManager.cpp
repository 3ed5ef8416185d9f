/*
 * Copies the anti-aliasing for the current quality, and the state of three effects, into the
 * settings of the camera on the same object. The camera is fetched first, since everything else
 * here writes through it.
 */
#include "core/rendering/PostProcessingManager.h"

#include "core/settings/SettingsManager.h"

namespace ironhold {
namespace {

constexpr std::array antiAliasingByQuality{AntiAliasing::None,
                                           AntiAliasing::None,
                                           AntiAliasing::Fxaa,
                                           AntiAliasing::MorphologicalLow,
                                           AntiAliasing::MorphologicalMedium,
                                           AntiAliasing::MorphologicalHigh};

} // namespace

void PostProcessingManager::OnCreate() {
    camera = GetObject().Get<Camera>();
    ToggleVignette(false);
    ToggleDepthOfField(false);
    ToggleChromaticAberration(false);
    SetQuality();
}

void PostProcessingManager::SetQuality() {
    // Quality 2 gives Fxaa. From 6 up the test fails, and a negative quality becomes a huge number
    // and fails too.
    if (const auto quality = static_cast<std::size_t>(SettingsManager::Quality());
        quality < antiAliasingByQuality.size())
        Post().antiAliasing = antiAliasingByQuality[quality];
}

} // namespace ironhold
