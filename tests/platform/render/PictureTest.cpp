/*
 * Renders small scenes of coloured boxes and reads back pixels to check the renderer. The Picture
 * fixture looks at the origin over a blue background; a test places its objects, changes a setting
 * and captures again. Pure red, green and blue let a pixel tell which object it shows, and counts
 * of such pixels measure outlines and blends. Wide thresholds leave room for shading, so few tests
 * depend on exact colours.
 */
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Graphics.h"
#include "engine/render/Highlight.h"
#include "engine/render/PointLight.h"
#include "support/BoxMesh.h"
#include "support/ScreenApp.h"

namespace ironhold {
namespace {

using namespace testing;

constexpr Pixels screenSize{320, 240};
constexpr Color red{1, 0, 0};
constexpr Color green{0, 1, 0};
constexpr Color blue{0, 0, 1};

bool IsInk(Color32 c) {
    return c.r < 60 && c.g < 60 && c.b < 60;
}
bool IsRed(Color32 c) {
    return c.r > 120 && c.g < 30 && c.b < 30;
}
bool IsGreen(Color32 c) {
    return c.g > 120 && c.r < 30 && c.b < 30;
}
bool IsBlue(Color32 c) {
    return c.b > 120 && c.r < 30 && c.g < 30;
}
// True where red and blue mix, as in a faded mesh or a softened edge. It never overlaps IsRed or
// IsBlue, which need the other channel below 30.
bool IsRedOverBlue(Color32 c) {
    return c.r > 60 && c.b > 60 && c.g < 30;
}

template <class Test>
int Count(const Bitmap& picture, Test test) {
    return static_cast<int>(std::ranges::count_if(picture.pixels, test));
}

// A green square that turns to the eye. The axes handed to AddSprite reach from the centre to the
// sides, so it is 2 metres wide and its bounds go 1 metre each way.
class Square : public ShapeRenderer {
public:
    Bounds WorldBounds() const override { return {GetObject().Position() - 1.0f, GetObject().Position() + 1.0f}; }
    void Draw(DrawList& list, const Viewpoint& eye) override {
        list.AddSprite({.position = GetObject().Position(), .color = Color32::From(green)}, eye.right, eye.up, {});
    }
};

/// A camera five metres before the origin, with a blue background.
class Picture : public Test {
protected:
    Picture() { camera.GetObject().SetPosition({0, 0, -5}); }

    void LookDownOnGround() {
        camera.background = Background::Sky;
        camera.GetObject().SetPosition({0, 12, 0});
        camera.GetObject().SetRotation(FromEuler({90, 0, 0}));
        // The box is 1 metre thick and centred at -0.5, so the ground's surface is at height 0.
        AddStaticBox({0, -0.5f, 0}, {40, 1, 40});
    }

    /// What the screen shows where `point` is.
    Color32 At(Vec3 point) {
        const Pixels pixel{camera.WorldToScreen(point)};
        return AtPixel(pixel.x, pixel.y);
    }
    // Screen points count rows from the bottom and bitmaps from the top: y = 75 reads row 240 - 1
    // - 75 = 164. Each call captures a new picture, so a change made just before it shows.
    Color32 AtPixel(int x, int y) { return app.Capture().At(x, screenSize.y - 1 - y); }

    void Overlay(std::function<void(DrawList&)> draw) { Graphics::OnDrawOverlay().Subscribe(&app.owner, draw); }

    // Has to stay above the camera, since members are built in order and the camera's object needs
    // a running app.
    ScreenApp app{screenSize};
    Camera& camera =
        Object::Create("Camera").Add<Camera>(CameraSettings{.background = Background::Color, .clearColor = blue});
};

TEST_F(Picture, AMeshIsWhereTheCameraSaysWithInkRoundItAndAlongItsCreases) {
    MeshRenderer& box = AddBox({1.5f, 1, 0}, Vec3{1}, red);
    for (const bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        camera.orthographicSize = 2.5f;
        EXPECT_PRED1(IsRed, At({1.5f, 1, -0.5f}));
        // The mirrored points have to be empty, which catches a picture flipped sideways or upside
        // down.
        EXPECT_PRED1(IsBlue, At({-1.5f, 1, -0.5f}));
        EXPECT_PRED1(IsBlue, At({1.5f, -1, -0.5f}));
        EXPECT_THAT(Count(app.Capture(), IsInk), AllOf(Gt(150), Lt(700)));
    }

    // The loop ends in the orthographic view, where 240 pixels span 5 metres, or 48 a metre: 1.51
    // * 48 + 160 = 232.48, inside pixel 232. Depth does not shift a point there, so the box's
    // centre and its near edge, turned to the camera by the 45 degrees, fall on the same pixel.
    const Vec3 onEdge{1.51f, 1, 0}; // The middle of a pixel.
    box.GetObject().SetPosition(onEdge);
    box.GetObject().SetRotation(FromEuler({0, 45, 0}));
    EXPECT_PRED1(IsInk, At(onEdge));

    box.GetMaterial().SetFloat("_OutlineWidth", 0);
    EXPECT_EQ(Count(app.Capture(), IsInk), 0);
}

TEST_F(Picture, AFadedMeshShowsWhatIsBehindItAndStaysBehindWhatIsInFront) {
    Material& material = AddBox({}, Vec3{2}, red).GetMaterial();
    AddBox({0.5f, 0, -2}, Vec3{0.4f}, green);
    material.SetFloat("_Opacity", 0.5f);
    EXPECT_PRED1(IsRed, At({})) << "The default shader is solid";

    material.shader = FindShader("Comic/Fade Transparency");
    EXPECT_PRED1(IsRedOverBlue, At({}));
    // The green box is nearer to the camera than the faded one, so it must not be tinted by it.
    EXPECT_PRED1(IsGreen, At({0.5f, 0, -2.2f}));

    material.SetFloat("_Opacity", 0);
    EXPECT_PRED1(IsBlue, At({}));
}

TEST_F(Picture, TheStealthLookLeavesOnlyAShimmer) {
    Material& material = AddBox({}, Vec3{2}, red).GetMaterial();
    material.SetInt("_Compa", 6);
    const Color32 shimmer = At({});
    EXPECT_GT(shimmer.b, 180);
    // Mostly blue, yet not exactly the background: something of the mesh has to remain.
    EXPECT_NE(shimmer, Color32::From(blue));
    material.SetInt("_Compa", 4);
    EXPECT_PRED1(IsRed, At({}));
}

TEST_F(Picture, ASeeThroughWallOpensOverTimeAndKeepsItsFoot) {
    MeshRenderer& wall = AddBox({}, {4, 3, 0.2f}, red);
    AddBox({0, 0, 2}, Vec3{1}, green);
    Material& material = wall.GetMaterial();
    material.shader = FindShader("Custom/Xray");
    // The wall is 3 metres high around the origin, so its lower corner is at -1.5, the same height
    // as playerPos behind it.
    material.maxBound = wall.WorldBounds().min;
    material.playerPos = {0, -1.5f, 2};
    // Still closed in the first picture; the opening needs time to pass.
    EXPECT_PRED1(IsRed, At({}));

    app.StepSeconds(0.5f);
    EXPECT_GT(At({}).g, 150);
    // This point is 0.3 metres above the wall's foot and has to stay solid while the middle shows
    // the green box.
    EXPECT_PRED1(IsRed, At({0, -1.2f, -0.1f}));
}

TEST_F(Picture, AHighlightOrAWideOutlineDrawsARimAndLeavesTheMeshVisible) {
    Object& item = Object::Create("Item");
    Material& material = AddBox({}, Vec3{2}, red, &item).GetMaterial();
    Highlight& highlight = item.Add<Highlight>(HighlightProfile{.color = green, .width = 12, .glow = 0});
    // A highlight that is added but not switched on must draw nothing.
    EXPECT_EQ(Count(app.Capture(), IsGreen), 0);

    highlight.highlighted = true;
    EXPECT_GT(Count(app.Capture(), IsGreen), 500);
    EXPECT_PRED1(IsRed, At({}));

    highlight.highlighted = false;
    material.SetColor("_OutlineColor", {0, 2, 0, 1});
    material.SetFloat("_OutlineWidth", 30);
    material.SetInt("_OutlineExtrudeMethod", 1);
    // Only _FarDistanceMaxWidth changes between the two counts, so the further 200 green pixels
    // come from it alone.
    const int narrow = Count(app.Capture(), IsGreen);
    material.SetFloat("_FarDistanceMaxWidth", 300);
    EXPECT_GT(narrow, 200);
    EXPECT_GT(Count(app.Capture(), IsGreen), narrow + 200);
}

TEST_F(Picture, ASilhouetteShowsThroughWhatHidesAMeshButNotThroughTheMeshItself) {
    Object& figure = Object::Create("Figure");
    AddBox({}, Vec3{2}, red, &figure);
    AddBox({0, 0, 2}, Vec3{1}, red, &figure);
    figure.Add<Highlight>(HighlightProfile{.color = green, .width = 0, .glow = 0, .showsThrough = true}).highlighted =
        true;
    // The front box hides the rear one, but both belong to the figure, so no silhouette may
    // appear.
    EXPECT_EQ(Count(app.Capture(), IsGreen), 0);

    // The blue wall stands between the camera and the figure and hides both boxes, so red has to
    // vanish and green take its place.
    AddBox({0, 0, -3}, {4, 4, 0.2f}, blue);
    EXPECT_PRED1(IsGreen, At({}));
    EXPECT_EQ(Count(app.Capture(), IsRed), 0);
}

TEST_F(Picture, SceneryAndMovingThingsThrowShadowsAtEveryQuality) {
    LookDownOnGround();
    // The sun falls at 45 degrees towards +x. A pillar 2 metres high with its side at x = 0.5
    // therefore shades the ground up to x = 2.5, and the tests look at 1.5, in the middle.
    Object::Create("Air").Add<Environment>(Atmosphere{.sunDirection{1, -1, 0}});
    Object& pillar = AddStaticBox({0, 1, 3}, {1, 2, 1}).GetObject();
    AddBox({0, 1, -3}, {1, 2, 1});
    // A spot on the side facing the sun, clear of both shadows, gives the brightness to compare
    // with.
    const int lit = At({-3, 0, 0}).r;

    for (const int quality : {0, 2}) {
        Display::SetQualityLevel(quality);
        EXPECT_NEAR(At({-3, 0, 0}).r, lit, 2);
        EXPECT_LT(At({1.5f, 0, 3}).r, lit - 50);
    }
    // The loop leaves the quality at 2, where the moving box throws a real shadow too.
    EXPECT_LT(At({1.5f, 0, -3}).r, lit - 50);
    Display::SetQualityLevel(0);
    // The box ends at z = -2.5, so this point is 0.06 metres outside it, where a blot under the
    // box still shows.
    EXPECT_LT(At({0, 0, -2.44f}).r, lit - 20) << "A blot stands in for the shadow";

    pillar.DestroyNow();
    // Static scenery can also go away, and its shadow must not stay behind on the ground.
    EXPECT_NEAR(At({1.5f, 0, 3}).r, lit, 2);
}

TEST_F(Picture, AViewDrawnUnderACoverLeavesItsShadowsWholeForTheFrameThatShows) {
    LookDownOnGround();
    Object::Create("Air").Add<Environment>(Atmosphere{.sunDirection{1, -1, 0}});
    const int quality = Display::QualityLevel();
    Graphics::Cover(true);
    AddStaticBox({0, 1, 3}, {1, 2, 1});
    AddBox({0, 1, -3}, {1, 2, 1});
    // The boxes first appear in a covered frame. If that frame left their shadows unfinished but
    // counted them as done, the uncovered picture would lack them.
    app.Capture();
    Graphics::Cover(false);
    const Bitmap shown = app.Capture();
    EXPECT_LT(At({1.5f, 0, 3}).r, At({-3, 0, 0}).r - 50);

    // Drawn again from nothing, uncovered.
    Display::SetQualityLevel(0);
    // A frame has to run at level 0 before the old level returns, or the switch could pass
    // unnoticed and nothing would be redrawn.
    app.Capture();
    Display::SetQualityLevel(quality);
    EXPECT_TRUE(app.Capture().pixels == shown.pixels);
}

TEST_F(Picture, APointLightTintsWhatIsNearAndFogWhatIsFar) {
    LookDownOnGround();
    // The weak sun leaves room in the red channel, so that the lamp's light can be measured.
    Atmosphere& air = Object::Create("Air").Add<Environment>(Atmosphere{.sunColor{0.3f, 0.3f, 0.3f}}).atmosphere;
    Object& lamp = Object::Create("Lamp");
    lamp.SetPosition({3, 1, 0});
    lamp.Add<PointLight>(red, 3.0f);
    // The lamp reaches 3 metres. It hangs 1 metre above the first point and more than 6 from the
    // second, and being red it must leave green unchanged.
    EXPECT_GT(At({3, 0, 0}).r, At({-3, 0, 0}).r + 60);
    EXPECT_EQ(At({3, 0, 0}).g, At({-3, 0, 0}).g);

    // Replaces the whole atmosphere. The camera is 12 metres up and the fog is complete at 10, so
    // the ground turns fully green.
    air = {.fogColor = green, .fogStart = 1, .fogEnd = 10};
    EXPECT_PRED1(IsGreen, At({}));
}

TEST_F(Picture, ASkinnedMeshFollowsItsBonesInOneCallWithWhatItCarries) {
    struct Pose final : Component, SkinSource {
        std::span<const Mat4> SkinMatrices() override { return bones; }
        std::array<Mat4, 2> bones;
    };
    Object& figure = Object::Create("Figure");
    app.Capture();
    // The count for a scene without meshes is the base against which the figure's single extra
    // call is measured.
    const int emptyCalls = Graphics::Statistics().drawCalls;

    MeshRenderer& gun = AddBox({0, 1.5f, 0}, Vec3{0.5f}, green, &figure);
    Pose& pose = figure.Add<Pose>();
    figure.Add<SkinnedMeshRenderer>(BoxMesh(Vec3{1}, red, 1)).SetSource(pose);
    // Moves the second bone only. The red box has to follow it to x = -1.5 and leave the origin
    // empty, while the gun stays where the figure holds it.
    pose.bones[1] = Transform{{-1.5f, 0, 0}}.Matrix();
    EXPECT_PRED1(IsRed, At({-1.5f, 0, -0.5f}));
    EXPECT_PRED1(IsBlue, At({}));
    EXPECT_PRED1(IsGreen, At({0, 1.5f, -0.25f}));
    EXPECT_EQ(Graphics::Statistics().drawCalls, emptyCalls + 1);

    // Letting go of the old mesh first means the new one may get the same address, so a cache that
    // went by address alone would keep showing green.
    gun.mesh = nullptr;
    gun.mesh = BoxMesh(Vec3{0.5f}, red);
    EXPECT_PRED1(IsRed, At({0, 1.5f, -0.25f}));
}

TEST_F(Picture, ShapesHideBehindMeshesUnlessTheyDrawOnTop) {
    AddBox({0, 0, -1}, Vec3{0.5f}, red);
    Square& square = Object::Create("Square").Add<Square>();
    EXPECT_PRED1(IsRed, At({}));
    // Inside the square, which reaches 1 metre from the centre, but outside the small box in front
    // of it.
    EXPECT_PRED1(IsGreen, At({0.8f, 0.8f, 0}));
    square.drawsOnTop = true;
    EXPECT_PRED1(IsGreen, At({}));
}

TEST_F(Picture, ARenderTextureReachesTheScreenUprightAndComesBackFromThePoolEmpty) {
    constexpr int pictureLayer = 17;
    AddBox({0, 1, 0}, Vec3{1.5f}, red).GetObject().SetLayer(pictureLayer);
    camera.cullingMask = ~MaskOf(pictureLayer);
    std::shared_ptr<RenderTexture> texture = RenderTexture::Temporary({100, 100}, 4);
    Camera& studio = camera.GetObject().CreateChild("Studio").Add<Camera>(
        CameraSettings{.cullingMask = MaskOf(pictureLayer), .background = Background::Color, .targetTexture = texture});
    // Switched off and rendered once by hand, so the texture keeps one picture while the main
    // camera, which leaves out this layer, draws the later frames.
    studio.SetEnabled(false);
    studio.Render();
    // Gives up the studio's share of the texture, which would otherwise keep it from going back to
    // the pool below.
    studio.targetTexture = nullptr;
    Overlay([&](DrawList& list) {
        list.SetPicture(texture);
        list.AddSprite({.position{50, 50, 0}, .fill = Fill::Picture}, {50, 0, 0}, {0, 50, 0}, {{0, 0}, {1, 1}});
    });

    // The box is above the middle of the view, so red at 75 and not at 25 shows the picture
    // upright.
    EXPECT_PRED1(IsRed, AtPixel(50, 75));
    EXPECT_PRED1(IsBlue, AtPixel(50, 25));
    EXPECT_PRED1(IsBlue, At({0, 1, 0}));
    EXPECT_GT(Count(app.Capture(), IsInk), 20);

    // The exchange drops the test's share at the end of the statement. The plain pointer is kept
    // for comparing addresses and is never followed.
    const RenderTexture* first = std::exchange(texture, nullptr).get();
    texture = RenderTexture::Temporary({100, 100}, 4);
    EXPECT_EQ(texture.get(), first);
    EXPECT_PRED1(IsBlue, AtPixel(50, 75));
}

TEST_F(Picture, APictureDrawnAtAQuarterOfItsSizeShowsEachWriteWhereItLies) {
    constexpr int side = 64;
    constexpr int patch = 12;
    const auto picture = std::make_shared<Texture>(Pixels{side}, PixelFormat::Rgba);
    const auto fill = [&](Pixels corner, Color color) {
        const Color32 pixel = Color32::From(color);
        std::vector<std::uint8_t> bytes;
        for (int i = 0; i < patch * patch; ++i)
            bytes.insert(bytes.end(), {pixel.r, pixel.g, pixel.b, pixel.a});
        picture->Write(corner, Pixels{patch}, bytes);
    };
    // The 16 pixels of the sprite each show 4 by 4 of the picture's, from (42, 42) on.
    Overlay([&](DrawList& list) {
        list.SetPicture(picture);
        list.AddSprite({.position{50, 50, 0}, .fill = Fill::Picture}, {8, 0, 0}, {0, 8, 0}, {{0, 0}, {1, 1}});
    });

    // Neither lies on whole pixels of the smallest size.
    fill({6, 10}, red);
    // Pixel (44, 45) is 2 across and 3 up in the sprite and shows the picture from (8, 12) to (11,
    // 15), inside the red patch of 6 to 17 by 10 to 21.
    EXPECT_PRED1(IsRed, AtPixel(44, 45));
    EXPECT_PRED1(IsBlue, AtPixel(53, 52));
    fill({42, 38}, green);
    // Looked at again because the second write must not disturb what the first left in the smaller
    // sizes.
    EXPECT_PRED1(IsRed, AtPixel(44, 45));
    EXPECT_PRED1(IsGreen, AtPixel(53, 52));
    EXPECT_PRED1(IsBlue, AtPixel(56, 45));
}

TEST_F(Picture, TheOverlayClipsAndFollowsChangesToItsDistanceField) {
    const auto field = std::make_shared<Texture>(Pixels{1, 2}, PixelFormat::Single);
    DrawVertex style{.position{100, 100, 0}, .color = Color32::From(red), .fill = Fill::Glyph};
    Overlay([&](DrawList& list) {
        list.SetGlyphs(field);
        list.SetClip(Rect{{0, 0}, {100, 200}});
        // Both corners have the same v of 1, so the sprite reads just the second row of the field,
        // the one written below.
        list.AddSprite(style, {50, 0, 0}, {0, 50, 0}, {{0, 1}, {1, 1}});
    });
    EXPECT_PRED1(IsBlue, AtPixel(80, 100));

    // A value of 100 out of 255 is too low for the face by itself. The outline reaches it first,
    // and the dilation then brings the face there too.
    field->Write({0, 1}, {1, 1}, std::array<std::uint8_t, 1>{100});
    style.outlineWidth = 0.2f;
    EXPECT_PRED1(IsInk, AtPixel(80, 100));
    style.dilate = 0.2f;
    EXPECT_PRED1(IsRed, AtPixel(80, 100));
    // The sprite goes on to x = 150, but the clip ends at 100.
    EXPECT_PRED1(IsBlue, AtPixel(120, 100));
}

TEST_F(Picture, EveryAntiAliasingSoftensASlantedEdgeAndNothingElse) {
    MeshRenderer& box = AddBox({}, Vec3{2}, red);
    box.GetObject().SetRotation(FromEuler({0, 0, 12}));
    box.GetMaterial().outlineWidth = 0;
    // With the outline gone and no smoothing, each pixel of the slanted edge is either red or
    // blue, so mixed ones come from the modes below.
    EXPECT_EQ(Count(app.Capture(), IsRedOverBlue), 0);
    for (const AntiAliasing mode : {AntiAliasing::Fxaa, AntiAliasing::MorphologicalLow,
                                    AntiAliasing::MorphologicalMedium, AntiAliasing::MorphologicalHigh}) {
        camera.post.antiAliasing = mode;
        // The upper bound catches a mode that blurs more than the edge.
        EXPECT_THAT(Count(app.Capture(), IsRedOverBlue), AllOf(Gt(100), Lt(1000))) << static_cast<int>(mode);
    }
}

TEST_F(Picture, LensEffectsWorkOnTheRimAndLeaveTheMiddle) {
    AddBox({}, {5.6f, 4, 0.1f}, red);
    const Bitmap plain = app.Capture();
    for (const auto effect :
         {&PostSettings::vignette, &PostSettings::depthOfField, &PostSettings::chromaticAberration}) {
        // Clears the effect of the round before, so each is compared with the plain picture alone.
        camera.post = {};
        camera.post.*effect = true;
        const Bitmap changed = app.Capture();
        EXPECT_TRUE(changed.pixels != plain.pixels);
        EXPECT_EQ(changed.At(160, 120), plain.At(160, 120));
    }
}

TEST_F(Picture, ALowerResolutionStillFillsTheScreen) {
    AddBox({2, 1.4f, 0}, Vec3{0.6f}, red);
    const Bitmap sharp = app.Capture();
    Display::SetResolution(screenSize / 2);
    // The box is near the upper right, where a half-size picture left unscaled would not reach.
    // Points are still given in full screen pixels.
    EXPECT_PRED1(IsRed, At({2, 1.4f, -0.3f}));
    EXPECT_TRUE(app.Capture().pixels != sharp.pixels);
}

TEST_F(Picture, AnImageEffectDrawsItsLinesUnderWhatItsSecondCameraDraws) {
    struct Lines : ImageEffect {
        const Material& PrepareImage() override { return material; }
        // Empty until the second half of the test, and then the camera whose drawing goes on top
        // of the lines.
        Camera* PrepareOverdraw() override { return overdraw.Get(); }
        Material material{.shader = Shader::SobelOutline, .outlineWidth = 0.1f, .outlineColor = green};
        Ref<Camera> overdraw;
    };
    AddBox({}, Vec3{2}, red);
    Lines& lines = camera.GetObject().Add<Lines>();
    const int outlined = Count(app.Capture(), IsGreen);
    EXPECT_GT(outlined, 1500);
    EXPECT_PRED1(IsRed, At({}));

    lines.overdraw =
        camera.GetObject().CreateChild("Again").Add<Camera>(CameraSettings{.background = Background::Keep});
    lines.overdraw->SetEnabled(false);
    // The second camera draws the box again over the lines, so those inside its shape disappear
    // and the ones outside remain.
    EXPECT_THAT(Count(app.Capture(), IsGreen), AllOf(Gt(0), Lt(outlined / 2)));
    EXPECT_PRED1(IsBlue, At({2.5f, 0, 0}));
}

} // namespace
} // namespace ironhold
