/*
 * Plays registered audio events and reads back which clips sound. An event goes to a source given
 * by the caller, to the global one of an AudioManager or to that of an ambient loop, and simulated
 * time lets clips run out.
 */
#include "core/audio/AmbientAudio.h"
#include "core/audio/AudioAssets.h"
#include "core/audio/AudioManager.h"
#include "core/audio/UIAudio.h"
#include "engine/scene/Assets.h"
#include "support/TestApp.h"

namespace ironhold {
namespace {

class AudioEventTest : public testing::Test {
protected:
    AudioEventTest() { RegisterAudioAssets(Catalogue::Get()); }

    // Returns a copy, so a test can change an event's volume without touching the shared asset.
    static AudioEvent Find(std::string_view key) { return *Assets::Find<const AudioEvent>(key); }

    TestApp app;
    AudioSource& source = Object::Create("Human").Add<AudioSource>();
};

TEST_F(AudioEventTest, AOneShotPlaysOverTheClipAndAPlainPlayReplacesIt) {
    Find("Audio/Loot").Play(source, false);
    Find("Audio/Hit").Play(source, true);
    EXPECT_TRUE(source.IsPlaying("Loot") && source.IsPlaying("Hit"));

    AudioEvent heal = Find("Audio/Heal");
    heal.volume = {0.8f, 0.8f};
    heal.Play(source, 2);
    EXPECT_TRUE(source.IsPlaying("MedKit"));
    EXPECT_FALSE(source.IsPlaying("Loot"));
    EXPECT_EQ(source.volume, 0.8f);

    // Neither of these two calls may disturb the clip or the volume, and together they leave a
    // single error.
    AudioEvent{}.Play(source, false);
    heal.Play(source, 3);
    EXPECT_EQ(app.TakeErrors().size(), 1u);
    EXPECT_EQ(source.clip->name, "MedKit");
    EXPECT_EQ(source.volume, 0.8f);
    app.StepSeconds(3);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioEventTest, InterfaceSoundsPlayOnTheGlobalSourceWhenThereIsOne) {
    const auto audio = Assets::Find<const UIAudio>("Assets/UIAudio");
    // The test has added no manager yet, so this call has no global source to play on and must
    // simply get through.
    audio->PlayMenuOpened();
    const AudioManager& manager = AudioManager::AddTo(Object::Create("Managers"));
    audio->PlayItemScrapped();
    EXPECT_TRUE(manager.globalAudioSource->IsPlaying("ItemScrapped"));
}

TEST_F(AudioEventTest, AnAmbientLoopStartsByItselfAndEndsWithItsObject) {
    AmbientAudio& ambient = AmbientAudio::AddTo(Object::Create("Ambience"), "Audio/TheNorth");
    app.StepSeconds(45);
    EXPECT_TRUE(ambient.audioSource->IsPlaying("TheNorth"));
    ambient.GetObject().SetActive(false);
    EXPECT_FALSE(ambient.audioSource->IsPlaying());
}

} // namespace
} // namespace ironhold
