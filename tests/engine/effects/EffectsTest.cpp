/*
 * Steps particle systems and trails through frames in a TestApp, then compares live counts, drawn
 * vertices and collision reports with figures worked out by hand. Settings come from JSON, and
 * what is drawn is gathered into a DrawList and measured by its bounding box. A BlindDevice is
 * created before particles are counted as alive or geometry is drawn. The collision test does
 * without one on purpose.
 */
#include "engine/base/JsonReader.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/render/Graphics.h"
#include "engine/scene/SceneLoader.h"
#include "support/BlindDevice.h"
#include "support/Matchers.h"
#include "support/TestApp.h"

namespace ironhold {
namespace {

// Unless an object is passed, each call makes a new one. Unknown keys are refused, so a misspelt
// setting fails the test instead of leaving a default in place.
ParticleSystem& System(std::string_view json, Object& object = Object::Create("effect")) {
    auto settings = std::make_shared<ParticleSettings>();
    EXPECT_TRUE(FromJson(json, *settings, UnknownKeys::Refuse));
    return object.Add<ParticleSystem>(settings);
}

DrawList Drawn(ShapeRenderer& renderer) {
    DrawList list;
    renderer.Draw(list, {.position = {0, 0, -10}});
    return list;
}

Bounds Extent(const DrawList& list) {
    Bounds bounds;
    for (const DrawVertex& vertex : list.Vertices())
        bounds.Include(vertex.position);
    return bounds;
}

// Without a device an emission raises only the emitted count. Only the parent is told to play and
// stop, so the child's counts show that both calls reach it.
TEST(ParticleSystem, PlaysBurstsAndRateWithItsChildrenAndOnlyForADevice) {
    TestApp app;
    ParticleSystem& once = System(R"({"rate": 10, "lifetime": [9, 9], "bursts": [{"count": 5}, {"time": 0.5}]})");
    ParticleSystem& looping =
        System(R"({"loop": true, "lifetime": [9, 9], "maxParticles": 7, "bursts": [{"count": 2}]})",
               once.GetObject().CreateChild("child"));
    once.Play();
    once.Emit(3);
    app.StepFrames();
    EXPECT_EQ(once.ParticleCount(), 0u);
    EXPECT_EQ(once.EmittedCount(), 3);

    BlindDevice device;
    once.Play();
    app.StepFrames();
    EXPECT_EQ(once.ParticleCount(), 5u);
    app.StepSeconds(2.5f);
    EXPECT_FALSE(once.IsPlaying());
    EXPECT_EQ(once.ParticleCount(), 15u);
    // Nothing has died yet, as lifetimes are 9 seconds, so 6 is three bursts of 2. Two seconds
    // later further bursts have run into the cap of 7.
    EXPECT_EQ(looping.ParticleCount(), 6u);
    app.StepSeconds(2);
    EXPECT_EQ(looping.ParticleCount(), 7u);
    once.Stop();
    // Ten seconds outlast the lifetime of 9, so anything left would mean that the looping child
    // was still emitting.
    app.StepSeconds(10);
    EXPECT_EQ(once.ParticleCount() + looping.ParticleCount(), 0u);
}

TEST(ParticleSystem, DrawsAnEmissionByItsOverridesCurvesAndPicture) {
    TestApp app;
    BlindDevice device;
    ParticleSystem& system = System(
        R"({"size": [1, 1], "speed": [2, 2], "sizeOverLife": [1, 3], "colorOverLife": ["#ff0000", "#ff000000"]})");
    system.GetMaterial().mainTexture = std::make_shared<RenderTexture>(Pixels{20, 10});
    // One second is half of the life of 2. The particle has moved 2 along z, from 6 to 8, its size
    // is halfway from 1 to 3, and its alpha halfway from 255 to 0. The 20 by 10 picture doubles
    // the width, which gives 4 by 2.
    system.Emit(1, {.position = Vec3{4, 5, 6}, .lifetime = 2});
    app.StepSeconds(1);

    const DrawList list = Drawn(system);
    EXPECT_THAT(Extent(list).Center(), IsNear(Vec3{4, 5, 8}));
    EXPECT_THAT(Extent(list).Size(), IsNear(Vec3{4, 2, 0}));
    EXPECT_NEAR(list.Vertices()[0].color.a, 128, 1);
    EXPECT_EQ(list.Batches().back().picture, system.GetMaterial().mainTexture);
}

TEST(ParticleSystem, CollidesWithoutADeviceWithinItsReachAndPartition) {
    TestApp app;
    const auto target = [](std::string_view name, float z) -> Object& {
        Object& object = Object::Create(name);
        object.SetPosition({0, 0, z});
        return object.Add<SphereCollider>(0.5f).GetObject();
    };
    // This one stands nearer, in the line of flight, but in another partition, so the nails must
    // pass through it.
    target("stranger", 2).SetPartition(Partition{3});
    target("victim", 5.5f);
    ParticleSystem& nails = System(R"({"collides": true, "speed": [40, 40]})");
    std::vector<std::string> reports;
    nails.onCollision.Subscribe(&app.owner, [&](Object& object, std::span<const Vec3> points) {
        reports.push_back(object.name + std::to_string(points.size()));
        EXPECT_THAT(points[0], IsNear(Vec3{0, 0, 5}));
    });

    // The victim's near face is at 5.5 - 0.5 = 5. Lifetime times speed is the reach: four nails
    // end at 4.95 and miss, two would get to 5.05 and hit, in a single report with two points.
    nails.Emit(4, {.lifetime = 4.95f / nails.StartSpeed()});
    nails.Emit(2, {.lifetime = 5.05f / nails.StartSpeed()});
    app.StepSeconds(1);
    EXPECT_THAT(reports, testing::ElementsAre("victim2"));
}

TEST(TrailRenderer, FollowsItsObjectFadesFromItsStartTimeAndRunsOut) {
    TestApp app;
    BlindDevice device;
    TrailRenderer& trail = Object::Create("tracer").Add<TrailRenderer>();
    trail.time = 0.5f;
    trail.fadeSeconds = 2;
    trail.GetMaterial().SetFloat("_StartTime", SceneLoader::TimeSinceLoad());
    // Sixty frames make one second, at one unit a frame. Points last 0.5 seconds, so the tail is
    // at 30 and the head at 60, and one second of a 2 second fade leaves half the alpha.
    for (int frame = 1; frame <= 60; ++frame) {
        trail.GetObject().SetPosition({static_cast<float>(frame), 0, 0});
        app.StepFrames();
    }
    const DrawList list = Drawn(trail);
    EXPECT_NEAR(Extent(list).min.x, 30, 0.01f);
    EXPECT_NEAR(Extent(list).max.x, 60, 0.01f);
    EXPECT_NEAR(Extent(list).Size().y, trail.startWidth, 0.001f);
    EXPECT_NEAR(list.Vertices().back().color.a, 128, 1);

    // The object now rests for longer than the 0.5 seconds a point lasts, so the whole trail has
    // to go.
    app.StepSeconds(0.6f);
    EXPECT_TRUE(trail.WorldBounds().IsEmpty());
}

} // namespace
} // namespace ironhold
