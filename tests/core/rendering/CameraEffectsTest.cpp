/*
 * Adds camera and outline components to new objects in a TestApp and reads back what they wrote.
 * Results show up in three places: the post settings of the camera, a second camera kept as a
 * child object, and the material of a mesh further down. Settings changes need a stepped frame
 * before they show.
 */
#include "core/rendering/Outlines.h"
#include "core/rendering/PostProcessingManager.h"
#include "core/rendering/SobelOutline.h"
#include "core/settings/SettingsManager.h"
#include "support/BoxMesh.h"
#include "support/TestApp.h"

namespace ironhold {
namespace {

TEST(PostProcessingManager, StartsWithEffectsOffAndFollowsTheQuality) {
    TestApp app;
    Object& object = Object::Create("Camera");
    PostSettings& post = object.Add<Camera>().post;
    // All three flags go on first, so the check below passes only if adding the manager clears
    // them.
    post = {.vignette = true, .depthOfField = true, .chromaticAberration = true};
    object.Add<PostProcessingManager>();
    EXPECT_FALSE(post.vignette || post.depthOfField || post.chromaticAberration);

    using enum AntiAliasing;
    // Quality 2 gives Fxaa and 1 gives None, while 9 and -1 end at the same mode as 4.
    for (const auto& [quality, expected] : {std::pair{2, Fxaa},
                                            {1, None},
                                            {4, MorphologicalMedium},
                                            {9, MorphologicalMedium},
                                            {-1, MorphologicalMedium}}) {
        SettingsManager::SetQualityLevel(quality);
        app.StepFrames();
        EXPECT_EQ(post.antiAliasing, expected) << quality;
    }
}

TEST(SobelOutline, KeepsASecondCameraOnlyWhileLayersAreExcluded) {
    TestApp app;
    Object& object = Object::Create("Eye");
    object.Add<Camera>().fieldOfView = 33;
    SobelOutline& outline = object.Add<SobelOutline>();
    outline.excludeLayers = MaskOf(7);

    const Camera* second = outline.PrepareOverdraw();
    ASSERT_TRUE(second);
    EXPECT_EQ(outline.PrepareOverdraw(), second);
    EXPECT_EQ(object.FindChild("_Eye_temp"), &second->GetObject());
    EXPECT_EQ(second->fieldOfView, 33);
    EXPECT_EQ(second->cullingMask, MaskOf(7));
    EXPECT_FALSE(second->IsRunning());

    // An empty mask makes the call return null and removes the child, so `second` must not be read
    // from here on.
    outline.excludeLayers = 0;
    EXPECT_FALSE(outline.PrepareOverdraw());
    EXPECT_FALSE(object.FindChild("_Eye_temp"));
}

TEST(ArmorOutline, ReachesEveryRendererBelowItsObject) {
    TestApp app;
    Object& armor = Object::Create("Armor");
    const MeshRenderer& pad = AddBox({}, Vec3{1}, {}, &armor.CreateChild("Shoulder"));
    armor.Add<ArmorOutline>();
    EXPECT_EQ(
        pad.CurrentMaterial(),
        (Material{
            .outlineWidth = 18, .outlineColor{0, 2, 0, 1}, .outlineExtrudeMethod = 1, .farDistanceMaxWidth = 24}));
}

} // namespace
} // namespace ironhold
