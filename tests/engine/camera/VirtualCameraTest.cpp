#include "engine/camera/VirtualCamera.h"

#include "engine/camera/Impulse.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "support/Matchers.h"
#include "support/TestApp.h"

#include <vector>

namespace ironhold {
namespace {

class VirtualCameraTest : public testing::Test {
protected:
    VirtualCameraTest() {
        rig.follow = player;
        rig.restRotation = {46, 0, 0};
        rig.thirdPerson.shoulderOffset = {0, 6, 4};
        rig.composer.trackedOffset = {0, 2.6f, 0};
        rig.composer.verticalDamping = 2;
        rig.framing.trackedOffset = {0, 1, 0};
        rig.framing.damping = Vec3{2};
    }

    void ThirdPerson(float distance, float arm) {
        rig.fieldOfView = 40;
        rig.body = VirtualCamera::Body::ThirdPerson;
        rig.composes = true;
        rig.thirdPerson.distance = distance;
        rig.thirdPerson.verticalArmLength = arm;
    }

    void TopDown(float distance) {
        rig.fieldOfView = 50;
        rig.body = VirtualCamera::Body::Framing;
        rig.composes = false;
        rig.framing.distance = distance;
    }

    /// From (0, 0) at the bottom left of the screen to (1, 1).
    Vec2 OnScreen(const Object& target, float height) const {
        return Vec2{camera.WorldToScreen(target.Position() + Axis::up * height)} / Vec2{Display::Size()};
    }

    /// Whether the player stays in the picture from head to foot while running and turning for a while.
    testing::AssertionResult KeepsPlayerInFrame(float speed, float turnRate) {
        for (int frame = 0; frame < 120; ++frame) {
            player.SetRotation(AngleAxis(turnRate * TestApp::frameSeconds, Axis::up) * player.Rotation());
            player.SetPosition(player.Position() + player.Forward() * speed * TestApp::frameSeconds);
            app.StepFrames();
            for (const float height : {0.0f, 1.8f})
                if (const Vec2 point = OnScreen(player, height); !Rect{Vec2{0.04f}, Vec2{0.96f}}.Contains(point))
                    return testing::AssertionFailure() << point.x << ", " << point.y << " in frame " << frame;
        }
        return testing::AssertionSuccess();
    }

    TestApp app;
    Object& player = Object::Create("Player");
    Object& object = Object::Create("Rig");
    Camera& camera = object.Add<Camera>();
    VirtualCamera& rig = object.Add<VirtualCamera>();
};

TEST_F(VirtualCameraTest, StagesPlaceTheCamera) {
    player.SetRotation(AngleAxis(90, Axis::up));
    ThirdPerson(12, 2);
    app.StepFrames();
    EXPECT_THAT(object.Position(), IsNear(Vec3{-8, 8, 0}));
    EXPECT_THAT(OnScreen(player, 2.6f), IsNear(Vec2{0.5f}));

    rig.blendStyle = BlendStyle::Cut;
    rig.framing.screenPosition = {0.42f, 0.34f};
    TopDown(16);
    app.StepFrames();
    EXPECT_THAT(OnScreen(player, 1), IsNear(Vec2{0.42f, 0.66f}));
    EXPECT_NEAR(glm::dot(Axis::up - object.Position(), object.Forward()), 16, 1e-3);
}

TEST_F(VirtualCameraTest, NoZoomOrSwitchOfViewLosesThePlayer) {
    for (const float speed : {7.0f, -5.0f}) {
        for (const auto& [distance, arm] : {std::pair{18.0f, 2.0f}, {12, 2}, {7, 0}, {8, 0}, {12, 2}}) {
            ThirdPerson(distance, arm);
            EXPECT_TRUE(KeepsPlayerInFrame(speed, 190)) << "third person at " << distance;
        }
        TopDown(16);
        EXPECT_TRUE(KeepsPlayerInFrame(speed * 3, 45));
        TopDown(3);
        EXPECT_TRUE(KeepsPlayerInFrame(0, 0));
    }
}

TEST_F(VirtualCameraTest, ANewTargetIsReachedSmoothlyAndShownWhicheverWayItFaces) {
    ThirdPerson(12, 2);
    app.StepFrames();
    Object& crate = Object::Create("Crate");
    crate.SetPosition({30, 0, 20});
    TopDown(8);
    rig.framing.trackedOffset = {0, 4, 3};
    rig.follow = crate;
    for (int frame = 0; frame < 60; ++frame) {
        const Vec3 before = object.Position();
        app.StepFrames();
        EXPECT_THAT(object.Position(), IsWithin(2, before));
    }
    EXPECT_THAT(OnScreen(crate, 1), IsWithin(0.05f, Vec2{0.5f}));
}

TEST_F(VirtualCameraTest, ANearbyImpulseShakesAndLeavesNoTrace) {
    TopDown(16);
    app.StepFrames();
    const Vec3 rest = object.Position();
    ImpulseManager::Add({100, 0, 0}, {});
    EXPECT_FALSE(ImpulseManager::ImpulseAt(rest));

    player.Add<ImpulseSource>().GenerateImpulse(6);
    app.StepFrames();
    EXPECT_GT(glm::distance(object.Position(), rest), 0.1f);
    app.StepSeconds(0.5f);
    EXPECT_THAT(object.Position(), IsNear(rest));
    EXPECT_FALSE(ImpulseManager::ImpulseAt(rest));
}

// A jump puts the new subject where the old one was in the picture, and then eases into the new view once: the change
// of view made with it must not start the blend again a frame later.
TEST_F(VirtualCameraTest, AJumpStartsOnTheNewSubjectAndEasesIntoTheViewOnce) {
    ThirdPerson(12, 2);
    app.StepFrames();
    const Vec2 playerShown = OnScreen(player, 1);
    Object& crate = Object::Create("Crate");
    crate.SetPosition({30, 0, 20});
    TopDown(16);
    rig.JumpTo(crate);

    std::vector<float> steps;
    for (int frame = 0; frame < 6; ++frame) {
        const Vec3 before = object.Position();
        app.StepFrames();
        if (frame == 0) {
            EXPECT_THAT(OnScreen(crate, 1), IsWithin(0.02f, playerShown));
        }
        steps.push_back(glm::distance(object.Position(), before));
    }
    // Easing in, each frame after the jump moves farther than the one before, but by less and less. A blend begun
    // again would start over from its slowest step, which the next one would outrun by three times.
    for (std::size_t frame = 2; frame < steps.size(); ++frame) {
        EXPECT_GT(steps[frame], steps[frame - 1]) << "frame " << frame;
        EXPECT_LT(steps[frame], 2 * steps[frame - 1]) << "frame " << frame;
    }
    app.StepSeconds(rig.blendSeconds);
    EXPECT_THAT(OnScreen(crate, 1), IsWithin(0.05f, Vec2{0.5f}));
}

} // namespace
} // namespace ironhold
