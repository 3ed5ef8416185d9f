/*
 * Holds one clip for each interface sound, with a method to play it. All of these methods lead to
 * `PlayGlobally`, so they share one source and the volume and pitch ranges inherited from
 * `AudioEvent`.
 */
#pragma once

#include "core/audio/AudioEvent.h"

namespace ironhold {

/// The interface's sounds. They play on the global source, and not at all while there is no audio manager.
struct UIAudio : AudioEvent {
    // `RegisterAudioAssets` adds the asset under this key, and `ClickSounds` finds it by the same
    // one.
    static constexpr std::string_view assetKey = "Assets/UIAudio";

    // None of these clips is owned here. One that stays null makes its method do nothing.
    const AudioClip* navButtonClicked = nullptr;
    const AudioClip* actionButtonClicked = nullptr;
    const AudioClip* menuOpened = nullptr;
    const AudioClip* menuClosed = nullptr;
    const AudioClip* itemCrafted = nullptr;
    const AudioClip* itemSelected = nullptr;
    const AudioClip* itemScrapped = nullptr;
    const AudioClip* itemStashed = nullptr;
    const AudioClip* resourcesSpent = nullptr;
    const AudioClip* resourcesAdded = nullptr;

    void PlayNavButtonClicked() const { PlayGlobally(navButtonClicked); }
    void PlayActionButtonClicked() const { PlayGlobally(actionButtonClicked); }
    void PlayMenuOpened() const { PlayGlobally(menuOpened); }
    void PlayMenuClosed() const { PlayGlobally(menuClosed); }
    void PlayItemCrafted() const { PlayGlobally(itemCrafted); }
    void PlayItemSelected() const { PlayGlobally(itemSelected); }
    void PlayItemScrapped() const { PlayGlobally(itemScrapped); }
    void PlayItemStashed() const { PlayGlobally(itemStashed); }
    void PlayResourcesSpent() const { PlayGlobally(resourcesSpent); }
    void PlayResourcesAdded() const { PlayGlobally(resourcesAdded); }

    static AudioSource* GetGlobalAudioSource();

private:
    // Plays in place of what the source was playing, not as a one-shot, so a new interface sound
    // cuts off the last.
    void PlayGlobally(const AudioClip* clip) const;
};

} // namespace ironhold
