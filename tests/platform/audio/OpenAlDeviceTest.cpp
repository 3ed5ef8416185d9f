/*
 * Plays sounds through a loopback device, whose output the tests render into memory and measure as
 * peaks for left and right. App frames and rendered sound advance together in Listen, so the tests
 * can follow pauses, distance and crowded voices over time.
 */
#include "platform/audio/OpenAlDevice.h"

#include "engine/audio/Mixer.h"
#include "engine/audio/Synthesizer.h"
#include "engine/scene/Object.h"
#include "support/TestApp.h"

namespace ironhold {
namespace {

constexpr float silent = 1e-4f;

class OpenAlDeviceTest : public testing::Test {
protected:
    void SetUp() override {
        auto loopback = OpenAlDevice::OpenLoopback();
        ASSERT_TRUE(loopback);
        // The mixer takes ownership on the next line, so this plain pointer has to be fetched
        // before the move.
        device = loopback.get();
        Mixer::Get().SetDevice(std::move(loopback));
        Object::Create("Ears").Add<AudioListener>();
        source.clip = &shot;
    }

    /// The peaks of the left and the right channel over the next `seconds`.
    Vec2 Listen(float seconds) {
        Vec2 peak;
        std::vector<Vec2> frames(soundSampleRate / 60);
        for (; seconds > 0; seconds -= TestApp::frameSeconds) {
            app.StepFrames();
            device->Render(frames);
            for (const Vec2& frame : frames)
                peak = glm::max(peak, glm::abs(frame));
        }
        return peak;
    }

    // Members are built in this order, and the app has to exist before the object that carries the
    // source is created.
    TestApp app;
    OpenAlDevice* device = nullptr;
    AudioSource& source = Object::Create("Gun").Add<AudioSource>();
    const AudioClip& shot = AudioClips::VariantsOf("VectorShot").front();
};

TEST_F(OpenAlDeviceTest, PauseSilencesEverythingAndOnlyLoopsComeBack) {
    AudioListener::SetPaused(true);
    source.PlayOneShot(shot);
    EXPECT_LT(Listen(0.25f).x, silent);
    AudioListener::SetPaused(false);
    // The shot was asked for during the pause and must not start late when the pause ends.
    EXPECT_LT(Listen(0.5f).x, silent);

    source.loop = true;
    source.Play();
    Listen(2);
    EXPECT_GT(Listen(0.6f).x, 0.1f);
    AudioListener::SetPaused(true);
    // This stretch is not checked, which gives the loop time to die away before silence is
    // demanded.
    Listen(0.3f);
    EXPECT_LT(Listen(1).x, silent);
    AudioListener::SetPaused(false);
    EXPECT_GT(Listen(0.6f).x, 0.1f);
}

TEST_F(OpenAlDeviceTest, APositionalSoundComesFromItsSideAndFadesWithDistance) {
    const auto heardAt = [this](float x, float spatialBlend = 1) {
        source.GetObject().SetPosition({x, 0, 0});
        source.spatialBlend = spatialBlend;
        source.Play();
        return Listen(1);
    };
    const Vec2 near = heardAt(10);
    EXPECT_GT(near.y, 2 * near.x);
    // The ears are at x = 0, so -31 is on the left, and the peak to compare is in the other
    // channel.
    EXPECT_NEAR(heardAt(-31).x, near.y * 0.35f, 0.05f);
    EXPECT_LT(heardAt(51).y, silent);
    const Vec2 everywhere = heardAt(51, 0);
    EXPECT_GT(everywhere.x, 0.1f);
    EXPECT_NEAR(everywhere.x, everywhere.y, 0.01f);
}

TEST_F(OpenAlDeviceTest, AVolleyNeitherClipsNorCutsOffALoop) {
    source.loop = true;
    source.volume = 0.1f;
    source.Play();
    auto& other = Object::Create("Raider").Add<AudioSource>();
    for (int i = 0; i < 3 * AudioDevice::voiceCount; ++i)
        other.PlayOneShot(shot);
    // The shots have to outlive their object: the loop plays at a volume of 0.1, so a peak above
    // 0.7 comes from the volley.
    other.GetObject().DestroyNow();
    EXPECT_THAT(Listen(1).x, testing::AllOf(testing::Gt(0.7f), testing::Le(1.0001f)));
    EXPECT_TRUE(source.IsPlaying());
}

} // namespace
} // namespace ironhold
