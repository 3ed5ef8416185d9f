/*
 * Keeps the player's settings in the stored preferences and in a static copy, which the getters
 * read. Creation fills the copy from the preferences, then passes sound, quality and frame rate on
 * to the engine. A setter writes the preference, then the copy, and then calls the apply step if
 * the setting has one. The apply steps read the copy, so it has to be up to date before they run.
 */
#include "core/settings/SettingsManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/Display.h"
#include "engine/storage/Preferences.h"

namespace ironhold {
namespace {

constexpr int lowFrameRate = 30;
constexpr int highFrameRate = 60;
constexpr int megabytesForQualityOne = 2500;
constexpr int megabytesForQualityTwo = 4500;

bool GetBool(std::string_view key, bool fallback) {
    // A stored number other than 1, such as 2, reads as false.
    return Preferences::GetInt(key, fallback ? 1 : 0) == 1;
}

void SetBool(std::string_view key, bool value) {
    Preferences::SetInt(key, value ? 1 : 0);
}

} // namespace

void SettingsManager::OnCreate() {
    Singleton::OnCreate();
    Get() = {.quality = Preferences::GetInt(qualityKey, DefaultQualityForDevice()),
             .frameRate = Preferences::GetInt(frameRateKey, 0),
             .audioOn = GetBool(audioKey, true),
             .aimAssistOn = GetBool(aimAssistKey, true),
             .dynamicResOn = GetBool(dynamicResKey, true)};
    ApplyAudioSettings();
    ApplyQualityLevel();
    ApplyFrameRate();
}

void SettingsManager::SetQualityLevel(int value) {
    Preferences::SetInt(qualityKey, value);
    Get().quality = value;
    ApplyQualityLevel();
}

void SettingsManager::SetFrameRate(int value) {
    Preferences::SetInt(frameRateKey, value);
    Get().frameRate = value;
    ApplyFrameRate();
}

void SettingsManager::SetAudioOn(bool value) {
    SetBool(audioKey, value);
    Get().audioOn = value;
    ApplyAudioSettings();
}

void SettingsManager::SetAimAssistOn(bool value) {
    SetBool(aimAssistKey, value);
    Get().aimAssistOn = value;
}

void SettingsManager::SetDynamicResOn(bool value) {
    SetBool(dynamicResKey, value);
    Get().dynamicResOn = value;
}

int SettingsManager::GetTargetFrameRate() {
    switch (FrameRate()) {
    case 0: return lowFrameRate;
    case 1: return highFrameRate;
    case 2: return Display::RefreshRate();
    // Neither OnCreate nor SetFrameRate checks the number, so a value such as 3 gets this far and
    // runs at 30.
    default: Log::Warning("Not a valid frame rate"); return lowFrameRate;
    }
}

int SettingsManager::DefaultQualityForDevice() {
    const int megabytes = Display::MemoryMegabytes();
    // A bound belongs to the level above it: 2499 gives 0, 2500 gives 1 and 4500 gives 2.
    return megabytes < megabytesForQualityOne ? 0 : megabytes < megabytesForQualityTwo ? 1 : 2;
}

void SettingsManager::ApplyQualityLevel() {
    if (Quality() != Display::QualityLevel())
        Display::SetQualityLevel(Quality());
}

void SettingsManager::ApplyAudioSettings() {
    AudioListener::SetPaused(!AudioOn());
}

void SettingsManager::ApplyFrameRate() {
    Display::SetTargetFrameRate(GetTargetFrameRate());
}

} // namespace ironhold
