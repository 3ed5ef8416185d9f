/*
 * Checks what a graphics device would be given, without needing a real one: the draws and shadows
 * that ViewBuilder picks from the stage, the frames that Graphics leaves out, the batches of a
 * DrawList, and materials and textures. A View test places boxes before a camera at the origin
 * that looks along +z, calls Build and reads the draws, nearest first. One builder serves the
 * whole test, so later builds also check that what it kept from earlier ones is brought up to
 * date.
 */
#include "engine/render/Display.h"
#include "engine/render/PointLight.h"
#include "engine/render/ViewBuilder.h"
#include "support/BlindDevice.h"
#include "support/BoxMesh.h"
#include "support/Matchers.h"
#include "support/TestApp.h"

namespace ironhold {
namespace {

using namespace testing;

// Members are set up in this order and torn down in reverse, so the app is there before the camera
// is created and goes after the builder.
class View : public Test {
protected:
    const RenderView& Build() { return builder.Build(Graphics::GetStage(), camera); }

    TestApp app;
    Camera& camera = Object::Create("Camera").Add<Camera>();
    ViewBuilder builder;
};

TEST_F(View, HoldsOnlyWhatIsRunningInSightAndInTheMask) {
    camera.cullingMask = MaskOf(0);
    AddBox({0, 0, 5}, Vec3{1}).SetEnabled(false);
    AddBox({0, 0, 6}, Vec3{1}).GetObject().SetLayer(3);
    AddBox({0, 0, 7}, Vec3{1}).GetObject().DestroyNow();
    // Behind the camera, far to the side, and too far ahead.
    for (const Vec3& hidden : {Vec3{0, 0, -5}, Vec3{30, 0, 5}, Vec3{0, 0, 300}})
        AddBox(hidden, Vec3{1});
    AddBox({0, 0, 9}, Vec3{1});
    AddBox({0, 0, 8}, Vec3{1});
    EXPECT_THAT(Build().solid, ElementsAre(Field(&MeshDraw::distance, 8), Field(&MeshDraw::distance, 9)));
}

TEST_F(View, KeepsTheSceneryInStepWithWhatIsRunningAndInTheMask) {
    camera.cullingMask = MaskOf(0);
    MeshRenderer& nearer = AddStaticBox({0, 0, 8}, Vec3{1});
    MeshRenderer& farther = AddStaticBox({0, 0, 9}, Vec3{1});
    AddStaticBox({0, 0, -5}, Vec3{1});
    MeshRenderer& moving = AddBox({0, 0, 20}, Vec3{1});
    const auto distances = [&] {
        std::vector<float> seen;
        for (const MeshDraw& draw : Build().solid)
            seen.push_back(draw.distance);
        return seen;
    };
    EXPECT_THAT(distances(), ElementsAre(8, 9, 20));

    // Between two builds one box is switched off, one leaves the mask and one moves nearer. The
    // static box at -5 is behind the camera and never appears.
    nearer.SetEnabled(false);
    farther.GetObject().SetLayer(3);
    moving.GetObject().SetPosition({0, 0, 12});
    EXPECT_THAT(distances(), ElementsAre(12));
    nearer.SetEnabled(true);
    farther.GetObject().SetLayer(0);
    EXPECT_THAT(distances(), ElementsAre(8, 9, 12));
    farther.GetObject().DestroyNow();
    EXPECT_THAT(distances(), ElementsAre(8, 12));
}

TEST_F(View, FollowsASceneryMeshThatIsReplacedWhileItRuns) {
    MeshRenderer& aside = AddStaticBox({30, 0, 5}, Vec3{1});
    MeshRenderer& ahead = AddStaticBox({0, 0, 8}, Vec3{1});
    const auto drawn = [&] { return Build().solid.size(); };
    EXPECT_EQ(drawn(), 1);

    // Taken away, and grown into the view, in place.
    for (const std::shared_ptr<const Mesh>& nothing : {std::shared_ptr<const Mesh>{}, std::make_shared<const Mesh>()}) {
        ahead.mesh = nothing;
        EXPECT_EQ(drawn(), 0);
    }
    ahead.mesh = BoxMesh(Vec3{1}, {});
    EXPECT_EQ(drawn(), 1);
    // A box 60 wide centred at x = 30 spans 0 to 60, so it now comes into view though its object
    // has not moved.
    aside.mesh = BoxMesh(Vec3{60}, {});
    EXPECT_EQ(drawn(), 2);
}

TEST_F(View, MergesMeshesThatLookAlikeAndLieTogetherUnderOneRoot) {
    Object& root = Object::Create("Root");
    // The outline method runs 0, 1, 0 along the row and must not keep the boxes from merging.
    for (int i = 0; i < 3; ++i)
        AddBox({i, 0, 10}, Vec3{1}, {}, &root).GetMaterial().outlineExtrudeMethod = i % 2;
    EXPECT_THAT(Build().solid, ElementsAre(Field(&MeshDraw::partCount, 3)));

    AddBox({0, 0, 10}, Vec3{1}, {}, &root).GetMaterial().color = {1, 0, 0};
    EXPECT_THAT(Build().solid, SizeIs(2));

    // With the 3 plain boxes these come to maxMatrices + 3, more than one draw may hold, so they
    // take two draws and the red box a third. No part is lost: the red one makes it maxMatrices +
    // 4.
    for (std::size_t i = 0; i < MeshDraw::maxMatrices; ++i)
        AddBox({0, 0, 10}, Vec3{1}, {}, &root);
    EXPECT_THAT(Build().solid, AllOf(SizeIs(3), Each(Field(&MeshDraw::matrixCount, Le(MeshDraw::maxMatrices)))));
    EXPECT_THAT(Build().parts, SizeIs(MeshDraw::maxMatrices + 4));
}

TEST_F(View, AsksForBonesOnlyWhenTheMeshIsDrawn) {
    struct Pose final : Component, SkinSource {
        std::span<const Mat4> SkinMatrices() override {
            asked = true;
            return {};
        }
        bool asked = false;
    };
    Object& figure = Object::Create("Figure");
    Pose& pose = figure.Add<Pose>();
    figure.Add<SkinnedMeshRenderer>(BoxMesh(Vec3{1}, {})).SetSource(pose);
    figure.SetPosition({0, 0, -20});
    // While the figure is behind the camera, its source must be spared the work of a pose.
    Build();
    EXPECT_FALSE(pose.asked);
    figure.SetPosition({0, 0, 20});
    Build();
    EXPECT_TRUE(pose.asked);
}

TEST_F(View, RedrawsTheSceneryShadowOnlyWhenItWouldChange) {
    MeshRenderer& house = AddStaticBox({0, 0, 10}, Vec3{4});
    EXPECT_TRUE(Build().sceneryShadow.redraw);
    // Neither switching a static box off nor moving the camera calls for a redraw. The disabled
    // house remains a caster, one of the two counted at the end.
    house.SetEnabled(false);
    camera.GetObject().SetPosition({5, 5, 5});
    EXPECT_FALSE(Build().sceneryShadow.redraw);
    Display::SetQualityLevel(0);
    EXPECT_TRUE(Build().sceneryShadow.redraw);
    AddStaticBox({9, 0, 10}, Vec3{4});
    EXPECT_THAT(Build().sceneryShadow.casters, SizeIs(2));
}

TEST_F(View, InACrowdOnlyTheFiguresNearestTheMiddleCastShadows) {
    Display::SetQualityLevel(2);
    std::vector<Object*> figures;
    for (int i = 0; i < 12; ++i) {
        Object& figure = *figures.emplace_back(&Object::Create("Figure"));
        figure.Add<SkinnedMeshRenderer>(BoxMesh(Vec3{0.5f, 1.8f, 0.5f}, {}));
        figure.SetPosition({static_cast<float>(i % 4) - 1.5f, 0, 4 + static_cast<float>(i)});
    }
    const RenderView& crowd = Build();
    EXPECT_THAT(crowd.solid, SizeIs(12));
    // Six of the twelve cast shadows and the rest get blots. Once only six figures are left, all
    // of them cast and no blot remains.
    EXPECT_THAT(crowd.movingShadow.casters, SizeIs(6));
    EXPECT_FALSE(crowd.shapes.IsEmpty()) << "the others have blots";

    for (std::size_t i = 6; i < figures.size(); ++i)
        figures[i]->DestroyNow();
    EXPECT_THAT(Build().movingShadow.casters, SizeIs(6));
    EXPECT_TRUE(Build().shapes.IsEmpty());
}

TEST_F(View, OnlyWhatALightReachesIsShadedWithTheLights) {
    PointLight& lamp = Object::Create("Lamp").Add<PointLight>(Color{1, 0, 0}, 3.0f);
    lamp.GetObject().SetPosition({0, 0, 10});
    // The static box's nearest face is within the range though its middle is not; a moving one may reach a metre out.
    AddStaticBox({-3.4f, 0, 10}, Vec3{1});
    // The lamp reaches 3. The static box before this one has its face at 3.4 - 0.5 = 2.9, and this
    // one's is at 3.7, within 3 + 1. The next two begin at 3.5 and 5.1, each past its limit.
    AddBox({4.2f, 0, 10}, Vec3{1});
    AddStaticBox({-4, 0, 10.5f}, Vec3{1});
    AddBox({5.6f, 0, 10}, Vec3{1});
    EXPECT_THAT(Build().solid,
                ElementsAre(Field(&MeshDraw::inLightsReach, true), Field(&MeshDraw::inLightsReach, true),
                            Field(&MeshDraw::inLightsReach, false), Field(&MeshDraw::inLightsReach, false)));

    lamp.intensity = 0;
    EXPECT_THAT(Build().solid, Each(Field(&MeshDraw::inLightsReach, false)));
}

TEST_F(View, UnderACoverTheWorldIsDrawnOnlyWhenItHasChanged) {
    // No call here passes the device to Graphics, so declaring it is enough to put it in use.
    struct Counting : BlindDevice {
        void Draw(const RenderView& view) override { covered.push_back(view.covered); }
        std::vector<bool> covered;
    } device;
    AddBox({0, 0, 5}, Vec3{1});
    Graphics::DrawFrame();
    Graphics::Cover(true);
    for (int frame = 0; frame < 3; ++frame)
        Graphics::DrawFrame();
    EXPECT_THAT(device.covered, ElementsAre(false, true));
    AddBox({0, 0, 6}, Vec3{1});
    Graphics::DrawFrame();
    Graphics::DrawFrame();
    EXPECT_THAT(device.covered, ElementsAre(false, true, true));
    Graphics::Cover(false);
    Graphics::DrawFrame();
    EXPECT_THAT(device.covered, ElementsAre(false, true, true, false));
}

TEST_F(View, UnderACoverAFrameLikeTheLastIsLeftOutUnlessAsked) {
    struct Counting : BlindDevice {
        void DrawOverlay(const DrawList&) override { ++overlays; }
        int overlays = 0;
    } device;
    const auto field = std::make_shared<Texture>(Pixels{1}, PixelFormat::Rgba);
    float x = 0;
    Graphics::OnDrawOverlay().Subscribe(&app.owner, [&](DrawList& list) {
        list.SetGlyphs(field);
        list.AddQuad({DrawVertex{.position{x, 0, 0}}});
    });
    AddBox({0, 0, 5}, Vec3{1});
    Graphics::Cover(true);
    EXPECT_TRUE(Graphics::DrawFrame()) << "The world under it is drawn";
    EXPECT_TRUE(Graphics::DrawFrame()) << "The overlay was last drawn over the world";
    EXPECT_FALSE(Graphics::DrawFrame());
    EXPECT_TRUE(Graphics::DrawFrame(Graphics::Redraw::Always));
    x = 1;
    EXPECT_TRUE(Graphics::DrawFrame());
    EXPECT_FALSE(Graphics::DrawFrame());
    const std::array<std::uint8_t, 4> white{255, 255, 255, 255};
    // The list is the same as in the last frame, down to the texture pointer. Only the pixels
    // differ, and that must count as a change.
    field->Write({}, Pixels{1}, white);
    EXPECT_TRUE(Graphics::DrawFrame());
    Graphics::Cover(false);
    EXPECT_TRUE(Graphics::DrawFrame());
    EXPECT_TRUE(Graphics::DrawFrame());
    // One for each frame that returned true so far; the two that returned false drew no overlay.
    EXPECT_EQ(device.overlays, 7);

    // With no camera at all, only the overlay is drawn.
    camera.GetObject().DestroyNow();
    Graphics::Cover(true);
    EXPECT_TRUE(Graphics::DrawFrame());
    EXPECT_FALSE(Graphics::DrawFrame());
}

TEST_F(View, ProjectsPointsOntoTheScreenWithoutADevice) {
    Display::SetSize({800, 400});
    camera.fieldOfView = 90;
    camera.GetObject().SetRotation(FromEuler({0, 90, 0}));
    // Turned by 90 degrees the camera looks along +x, so the point is 10 ahead, 10 to the right
    // and 5 up. At that depth half the view is 20 wide and 10 high, which gives 400 + 200 and 200
    // + 100. The third number is the depth, negative behind the camera.
    EXPECT_THAT(camera.WorldToScreen({10, 5, -10}), IsNear(Vec3{600, 300, 10}));
    EXPECT_LT(camera.WorldToScreen({-10, 0, 0}).z, 0);
}

TEST(DrawList, SplitsOnlyWhereATextureOrTheClipIsReplacedAndKnowsEachBatchsFills) {
    const auto texture = [] { return std::make_shared<Texture>(Pixels{1}, PixelFormat::Rgba); };
    const auto atlas = texture(), font = texture(), photo = texture();
    DrawList list;
    // The first quad comes before any texture is set. Its batch takes on the atlas and the font
    // later without a split, and setting the same ones again changes nothing.
    for (int i = 0; i < 3; ++i) {
        list.AddQuad({});
        list.SetPicture(atlas);
        list.SetGlyphs(font);
    }
    EXPECT_THAT(list.Batches(), SizeIs(1));
    list.SetPicture(photo);
    list.SetClip(Rect{});
    DrawVertex pictured{.fill = Fill::Picture};
    list.AddQuad({pictured, pictured, pictured, pictured});
    EXPECT_THAT(list.Batches(), SizeIs(2));

    // The fills of the first batch do not pass to the second; those of an appended one join the batch that it joins.
    constexpr std::uint8_t solid = 1 << static_cast<int>(Fill::Solid);
    constexpr std::uint8_t picture = 1 << static_cast<int>(Fill::Picture);
    constexpr std::uint8_t disc = 1 << static_cast<int>(Fill::Disc);
    DrawList screen;
    DrawVertex round{.fill = Fill::Disc};
    screen.AddQuad({round, round, round, round});
    screen.Append(list);
    // The disc quad and three solid ones make 4 quads of 6 indices, so the second batch starts at
    // 24. Appending shifts the list's indices by the 4 vertices already there, and the last of 20
    // vertices is 19.
    EXPECT_THAT(screen.Batches(), ElementsAre(FieldsAre(atlas, font, std::nullopt, disc | solid, 0, 24),
                                              FieldsAre(photo, font, Rect{}, picture, 24, 6)));
    EXPECT_EQ(screen.Indices().back(), 19u);
}

TEST(Material, ARendererChangesOnlyItsOwnCopyAndUnknownNamesAreErrors) {
    TestApp app;
    const auto shared = std::make_shared<Material>(Material{.opacity = 0.5f});
    MeshRenderer& box = AddBox({}, Vec3{1});
    box.SetSharedMaterial(shared);
    // The renderer's own copy keeps the shared opacity of 0.5, and the width of 7 goes to that
    // copy alone.
    box.GetMaterial().SetInt("_OutlineWidth", 7);
    EXPECT_EQ(box.CurrentMaterial(), (Material{.opacity = 0.5f, .outlineWidth = 7}));
    EXPECT_EQ(shared->outlineWidth, 1);

    box.GetMaterial().SetFloat("_OutlineColor", 1);
    EXPECT_EQ(FindShader("Comic/Missing"), Shader::Comic);
    EXPECT_THAT(app.TakeErrors(), SizeIs(2));
}

TEST(RenderTexture, ThePoolNeverHandsOutOneThatIsHeld) {
    TestApp app;
    const auto held = RenderTexture::Temporary({8, 8});
    EXPECT_NE(RenderTexture::Temporary({8, 8}), held);
    EXPECT_EQ(RenderTexture::Temporary({4, 4})->Size(), Pixels(4, 4));
}

/// What a device that had `picture` at `version` draws with once it has laid over it what it is handed, in order.
std::vector<std::uint8_t> Replay(const Texture& texture, int version, std::vector<std::uint8_t> picture) {
    // A patch packs its rows tight at one byte a pixel, while the picture's rows lie its full
    // width apart. In a picture 4 wide, row 1 of a patch with its corner at {1, 0} starts at (0 +
    // 1) * 4 + 1 = 5.
    for (const Texture::Patch& patch : texture.WrittenSince(version))
        for (int row = 0; row < patch.extent.y; ++row)
            std::copy_n(patch.bytes.begin() + row * patch.extent.x, patch.extent.x,
                        picture.begin() + (patch.corner.y + row) * texture.Size().x + patch.corner.x);
    return picture;
}

TEST(Texture, HandsEachDeviceWhatItLacksAndKeepsNoMoreThanAPictureAndItsChanges) {
    constexpr Pixels size{4, 3};
    Texture texture{size, PixelFormat::Single};
    const std::vector<std::uint8_t> transparent(size.x * size.y);
    std::vector<std::uint8_t> expected = transparent;
    const auto write = [&](Pixels corner, Pixels extent, std::uint8_t value) {
        texture.Write(corner, extent, std::vector<std::uint8_t>(static_cast<std::size_t>(extent.x * extent.y), value));
        for (int y = corner.y; y < corner.y + extent.y; ++y)
            std::fill_n(expected.begin() + y * size.x + corner.x, extent.x, value);
    };
    // Version -1 stands for a device that has nothing yet. A new texture is transparent, so even
    // that device needs no patch.
    EXPECT_TRUE(texture.WrittenSince(-1).empty());

    write({1, 0}, {2, 2}, 7);
    const int early = texture.Version();
    const std::vector<std::uint8_t> earlyCopy = Replay(texture, -1, transparent);
    write({0, 2}, {4, 1}, 9);
    EXPECT_THAT(texture.WrittenSince(early), SizeIs(1));
    EXPECT_EQ(Replay(texture, early, earlyCopy), expected);

    // Writing over the same pixels again and again.
    for (std::uint8_t value = 10; value < 40; ++value)
        write({value % 3, value % 2}, {2, 2}, value);
    EXPECT_EQ(Replay(texture, -1, transparent), expected);
    EXPECT_EQ(Replay(texture, early, earlyCopy), expected);
    std::size_t kept = 0;
    for (const Texture::Patch& patch : texture.WrittenSince(-1))
        kept += patch.bytes.size();
    // The writes come to 128 bytes in all, but no more than 24 may be kept, twice the picture's
    // 12. Replays from old versions must come out right all the same, as the two checks above
    // show.
    EXPECT_LE(kept, 2 * transparent.size());
    // A device one write behind is handed that write, not the whole picture again.
    const std::span<const Texture::Patch> last = texture.WrittenSince(texture.Version() - 1);
    ASSERT_THAT(last, SizeIs(1));
    EXPECT_EQ(last[0].bytes.size(), 4u);
    EXPECT_TRUE(texture.WrittenSince(texture.Version()).empty());
}

} // namespace
} // namespace ironhold
