#pragma once

#include "core/util/Singleton.h"

namespace ironhold {

/// The player's settings. They are read and applied when the manager is created, and outlast it.
class SettingsManager : public Singleton<SettingsManager> {
public:
    static constexpr const char* qualityKey = "Quality";
    static constexpr const char* frameRateKey = "FrameRate";
    static constexpr const char* audioKey = "Audio";
    static constexpr const char* aimAssistKey = "AimAssist";
    static constexpr const char* dynamicResKey = "DynamicRes";

    static int Quality() { return Get().quality; }
    /// 0 for 30 frames a second, 1 for 60, 2 for the display's refresh rate.
    static int FrameRate() { return Get().frameRate; }
    static bool AudioOn() { return Get().audioOn; }
    static bool AimAssistOn() { return Get().aimAssistOn; }
    static bool DynamicResOn() { return Get().dynamicResOn; }

    // Each stores its value, and applies it at once where there is anything to apply.
    static void SetQualityLevel(int value);
    static void SetFrameRate(int value);
    static void SetAudioOn(bool value);
    static void SetAimAssistOn(bool value);
    static void SetDynamicResOn(bool value);

    static int GetTargetFrameRate();
    static int DefaultQualityForDevice();

    void OnCreate() override;

private:
    struct Values {
        int quality = 0;
        int frameRate = 0;
        bool audioOn = true;
        bool aimAssistOn = true;
        bool dynamicResOn = true;
    };

    static Values& Get() { return App::Static<Values>(); }
    static void ApplyQualityLevel();
    static void ApplyAudioSettings();
    static void ApplyFrameRate();
};

} // namespace ironhold
