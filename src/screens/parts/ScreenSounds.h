/*
 * Plays one interface sound, named by a pointer to its method, and does nothing when the `UIAudio`
 * asset is not found.
 */
#pragma once

#include "core/audio/UIAudio.h"
#include "engine/scene/Assets.h"

namespace ironhold {

/// `PlayScreenSound(&UIAudio::PlayItemCrafted);`
inline void PlayScreenSound(void (UIAudio::*play)() const) {
    if (const auto sounds = Assets::Find<const UIAudio>(UIAudio::assetKey))
        (*sounds.*play)();
}

} // namespace ironhold
