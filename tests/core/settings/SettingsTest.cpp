/*
 * Checks that settings come from the device or from stored preferences, that the rendering size
 * follows the frame rate, and that the UI keeps clear of cut-outs. Settings tests write the device
 * facts or stored values first, since the manager applies them when it is added. The Resolution
 * fixture steps frames at a chosen rate and compares two sizes: the one that DynamicResolution has
 * reached and the one that Display uses.
 */
#include "core/settings/DynamicResolution.h"
#include "core/settings/SafeAreaManager.h"
#include "core/settings/SettingsManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Display.h"
#include "engine/scene/Catalogue.h"
#include "engine/scene/SceneLoader.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Ui.h"
#include "support/GameApp.h"
#include "support/Matchers.h"
#include "support/TestApp.h"

namespace ironhold {
namespace {

TEST(Settings, QualityStartsFromTheDevicesMemory) {
    // Each pair of values lies on both sides of a limit: 2500 and 4500 already belong to the
    // higher level.
    for (const auto& [megabytes, quality] : {std::pair{2499, 0}, {2500, 1}, {4499, 1}, {4500, 2}}) {
        TestApp app;
        Display::EditFacts().memoryMegabytes = megabytes;
        Object::Create("Settings").Add<SettingsManager>();
        EXPECT_EQ(Display::QualityLevel(), quality);
    }
}

TEST(Settings, StoredValuesAreAppliedWhateverTheyAre) {
    // A stored 2 takes the refresh rate of the display, here 144. The unknown 9 falls back to 30
    // frames and is logged, and for audio only 1 leaves the sound running.
    for (const auto& [stored, fps] : {std::pair{0, 30}, {1, 60}, {2, 144}, {9, 30}}) {
        TestApp app;
        Display::EditFacts().refreshRate = 144;
        Preferences::SetInt("FrameRate", stored);
        Preferences::SetInt("Audio", stored);
        Object::Create("Settings").Add<SettingsManager>();
        EXPECT_EQ(Display::TargetFrameRate(), fps);
        EXPECT_EQ(AudioListener::IsPaused(), stored != 1);
        EXPECT_EQ(Log::Count("Not a valid frame rate"), stored == 9);
    }
}

TEST(Settings, OneBadStoredValueFallsBackAloneAndTheOthersAreKept) {
    const TemporaryDirectory folder;
    {
        const TestApp before{folder.path};
        ASSERT_TRUE(
            DataFolder::Replace("settings.json", R"({"Quality": "high", "FrameRate": 1, "Audio": 0, "AimAssist": 0})"));
    }
    const GameApp app{Managers::Standing, folder.path};
    // "high" is not a number, so the quality is chosen as on a device without a stored one.
    EXPECT_EQ(Display::QualityLevel(), SettingsManager::DefaultQualityForDevice());
    EXPECT_EQ(Display::TargetFrameRate(), 60);
    EXPECT_FALSE(SettingsManager::AudioOn());
    EXPECT_FALSE(SettingsManager::AimAssistOn());
    EXPECT_EQ(Log::Count("settings.json"), 1);
    EXPECT_EQ(Log::Count("Quality: expected a whole number"), 1);

    // No file counts as empty text, so the check below fails cleanly instead of reading through an
    // empty result.
    const std::string stored = DataFolder::Exists("settings.json") ? *DataFolder::Read("settings.json") : "";
    EXPECT_THAT(stored, testing::AllOf(testing::HasSubstr(R"("AimAssist": 0)"), testing::HasSubstr(R"("Audio": 0)"),
                                       testing::HasSubstr(R"("FrameRate": 1)")));
}

class Resolution : public testing::Test {
protected:
    Resolution() {
        Display::SetSize({1920, 1080});
        Catalogue::Get().AddScene("Map", DynamicResolution::AddToScene);
        SceneLoader::Load("Map");
    }

    void RunAt(int fps, float seconds) {
        // At 20 frames a second, 2.2 seconds are 44 steps of 0.05 seconds each.
        for (int frame = 0; frame < fps * seconds; ++frame)
            app.Step(1.0f / fps);
    }

    TestApp app;
};

TEST_F(Resolution, FallsInStepsToItsFloorAndRisesAgainFromTheNextScene) {
    // Too slow a rate takes the height from 1080 to 885, then 814, and no lower than 719, about
    // two thirds. The width shrinks in proportion.
    RunAt(20, 2.2f);
    EXPECT_EQ(DynamicResolution::CurrentSize(), Pixels(1574, 885));
    RunAt(20, 2);
    EXPECT_EQ(DynamicResolution::CurrentSize(), Pixels(1448, 814));
    RunAt(20, 10);
    EXPECT_EQ(DynamicResolution::CurrentSize(), Pixels(1278, 719));
    // The display still has its full height: the size found in this scene is put to use when the
    // next one loads.
    EXPECT_EQ(Display::Resolution().y, 1080);

    SceneLoader::Load("Map");
    RunAt(30, 2.2f);
    EXPECT_EQ(Display::Resolution().y, 719);
    // The rise starts from the 719 lines carried over, not from the full size, and ends at the
    // full size.
    EXPECT_EQ(DynamicResolution::CurrentSize(), Pixels(1405, 790));
    RunAt(30, 10);
    EXPECT_EQ(DynamicResolution::CurrentSize(), Pixels(1920, 1080));
}

TEST_F(Resolution, SwitchedOffKeepsTheEarlierSizeUntilTheWindowChanges) {
    RunAt(20, 2.2f);
    SettingsManager::SetDynamicResOn(false);
    SceneLoader::Load("Map");
    RunAt(20, 5);
    // The 885 lines found earlier still apply in the new scene, but five more slow seconds don't
    // lower them.
    EXPECT_EQ(Display::Resolution().y, 885);
    EXPECT_EQ(DynamicResolution::CurrentSize().y, 885);

    Display::SetSize({2560, 1440});
    SceneLoader::Load("Map");
    RunAt(20, 1);
    EXPECT_EQ(Display::Resolution().y, 1440);
}

TEST_F(Resolution, AScenesOwnSizeChangesAsItGoesWhenItIsAuthoredSo) {
    // As a raid's scene is: a fight lasts minutes, and finds its own size.
    Catalogue::Get().AddScene("Raid", [] { DynamicResolution::AddToScene().OnlyOnSceneChange = false; });
    SceneLoader::Load("Raid");
    RunAt(20, 2.2f);
    // The display changes within the scene here, with no second load.
    EXPECT_EQ(Display::Resolution().y, 885);
    RunAt(20, 2);
    EXPECT_EQ(Display::Resolution().y, 814);
}

TEST(SafeArea, FollowsTheCutOutsAtTheSidesOnly) {
    TestApp app;
    Display::SetSize({2560, 1440});
    const Ui area = Ui::Screen(Object::Create("Screen")).Layer();
    area.Add<SafeAreaManager>();
    // The right edge is 2560 - 100 = 2460 in both passes. The insets of 50 at top and bottom are
    // ignored, and the second pass shows that a change is followed while running.
    for (const float left : {200.0f, 60.0f}) {
        Display::EditFacts().insetMin = {left, 50};
        Display::EditFacts().insetMax = {100, 50};
        app.StepFrames();
        const Rect covered = area.Get<Element>().ScreenRect();
        EXPECT_THAT(covered.min, IsWithin(0.1f, Vec2(left, 0)));
        EXPECT_THAT(covered.max, IsWithin(0.1f, Vec2(2460, 1440)));
    }
}

} // namespace
} // namespace ironhold
