/*
 * Requests pictures of item models for UI images and checks what was drawn, which callbacks ran
 * and what was left behind. Photographer takes the place of the graphics device and records the
 * models on the stage at each draw, while ItemPictures sends requests through one shared camera on
 * a hidden panel. Requests are answered over several frames, so the tests step the app between
 * asking, cancelling and checking.
 */
#include "core/rendering/RenderItemUITexture.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderView.h"
#include "engine/ui/Image.h"
#include "support/BlindDevice.h"
#include "support/GameApp.h"

namespace ironhold {
namespace {

using testing::ElementsAre;

/// Notes which models could be seen in each picture, and how much of it they fill.
struct Photographer : BlindDevice {
    void Draw(const RenderView& view) override {
        std::string seen;
        Bounds filled;
        for (const MeshRenderer* renderer : Graphics::GetStage().meshes) {
            // Meshes of one model that follow each other add its name once; two models on the
            // stage would give "AK47HeavyArmor" and fail the test.
            if (const std::string& name = renderer->GetObject().Root().name; !seen.ends_with(name))
                seen += name;
            const Mat4 matrix = view.viewProjection * renderer->GetObject().WorldTransform().Matrix();
            for (const Vertex& vertex : renderer->mesh->vertices)
                filled.Include(Vec3{matrix * Vec4{vertex.position, 1}});
        }
        pictures.push_back(seen);
        // The farthest point from the centre on each axis: x from -0.9 to 0.5 gives 0.9. The
        // larger of x and y must lie within 0.85 to 0.95, so the model nearly fills the picture
        // without being cut.
        const Vec3 reach = glm::max(-filled.min, filled.max);
        EXPECT_NEAR(std::max(reach.x, reach.y), 0.9f, 0.05f) << seen;
        EXPECT_LT(reach.z, 1) << seen;
    }

    std::vector<std::string> pictures;
};

struct ItemPictures : testing::Test {
    ItemPictures() {
        panel.SetActive(false);
        panel.SetLocalScale({0.2f, 3, 1});
    }

    RawImage& AddImage() { return panel.CreateChild("Image").Add<RawImage>(); }

    void Request(const std::string& prefabName, RawImage& image, Pixels size = {128, 64}) {
        RenderItemUITexture::RenderItem(prefabName, camera, RenderTexture::Temporary(size), image,
                                        {&app.owner, [this](Object& model) { heard.push_back(model.name); }},
                                        {&app.owner, [this, prefabName] { heard.push_back(prefabName + " done"); }});
    }

    GameApp app;
    // Members are built in this order: the app comes first, and the camera needs the panel above
    // it.
    Photographer device;
    Object& panel = Object::Create("Panel");
    Camera& camera = RenderItemUITexture::AddCamera(panel);
    std::vector<std::string> heard;
};

TEST_F(ItemPictures, EachShowsItsOwnModelWholeEvenFromAHiddenScaledPanel) {
    RawImage& first = AddImage();
    RawImage& second = AddImage();
    first.SetEnabled(false);
    first.color.a = 0;
    // Counted before the requests, so that a model left in the world afterwards shows as a
    // difference.
    const std::size_t objects = World::ObjectCount();
    Request("AK47", first, {64, 128});
    Request("HeavyArmor", second);
    app.StepFrames(4);

    EXPECT_THAT(device.pictures, ElementsAre("AK47", "HeavyArmor"));
    EXPECT_THAT(heard, ElementsAre("AK47", "HeavyArmor", "AK47 done", "HeavyArmor done"));
    EXPECT_TRUE(first.texture && first.IsEnabled() && first.color.a == 1);
    EXPECT_EQ(World::ObjectCount(), objects);
}

TEST_F(ItemPictures, ALateOrUnknownOneLeavesTheImageAlone) {
    RawImage& image = AddImage();
    const std::size_t objects = World::ObjectCount();
    Request("Grenade", image);
    app.StepFrames();
    Request("MedKit", image);
    // Cancelled before a frame has passed, so not even the model callback of MedKit runs.
    RenderItemUITexture::Cancel(image);
    Request("Teapot", image);
    RawImage& doomed = AddImage();
    Request("Bandage", doomed);
    app.StepFrames();
    // Bandage already has its model by now, but its image goes before the picture is done, so no
    // "Bandage done" follows.
    doomed.GetObject().DestroyNow();
    app.StepFrames(3);

    EXPECT_THAT(heard, ElementsAre("Grenade", "Bandage"));
    EXPECT_THAT(app.TakeErrors(), ElementsAre("Error creating crafting ui inventory item image"));
    EXPECT_FALSE(image.texture);
    EXPECT_EQ(World::ObjectCount(), objects);
}

} // namespace
} // namespace ironhold
