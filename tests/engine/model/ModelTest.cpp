/*
 * Builds models from short text lines and checks the geometry, colours, solids, bone weights and
 * object trees that come out. Most tests go through a helper that wraps the lines in a JSON array
 * and reports a failed build. They then look at the merged mesh, at the model's own lists, or at
 * the objects that AddTo creates under a given object.
 */
#include "engine/model/ModelBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "support/Matchers.h"
#include "support/TestApp.h"

namespace ironhold {
namespace {

using testing::HasSubstr;

Model Build(const std::string& lines) {
    Result<Model> model = BuildModel("[" + lines + "]");
    EXPECT_TRUE(model) << model.Error();
    // A failed build gives an empty model, so the test goes on without reading a result that is
    // not there.
    return model ? *model : Model{};
}

/// Comes out right only for a closed surface whose triangles all face outward.
float Volume(const Mesh& mesh) {
    float volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto at = [&](std::size_t corner) { return mesh.vertices[mesh.indices[i + corner]].position; };
        // The cross product points to the side from which the corners run in order, and its length
        // is twice the triangle's area. It has to agree with the stored normal of the first
        // corner.
        const Vec3 area = glm::cross(at(1) - at(0), at(2) - at(0));
        EXPECT_GT(glm::dot(area, mesh.vertices[mesh.indices[i]].normal), 0);
        // This is the signed volume of the tetrahedron between the origin and the triangle. Over a
        // closed surface the parts outside the shape cancel out.
        volume += glm::dot(at(0), area) / 6;
    }
    return volume;
}

TEST(Model, ShapesAreClosedAndFaceOutwardEvenWhenMirrored) {
    // The volumes follow from the sizes. With 4 sides and radius 1 the cross section is a square
    // of area 2, so a height of 2 gives 4. The beam runs from (3, 1, 2) to (3, 4, 6), a length of
    // 5, and 5 * 1 * 2 = 10. The side outline is 3 by 2 less a notch of 1, and 2 deep, which is
    // also 10.
    const std::pair<std::string, float> cases[] = {
        {"box #fff 3 1 2  1 2 3", 6},
        {"box #fff 3 1 2  1 2 3 taper 0 1 lean 1 1", 3},
        {"box #fff 3 1 2  2 2 2 bevel .1", 7.885f},
        {"wedge #fff 3 1 2  1 2 3 rot 10 20 30", 3},
        {"cylinder #fff 3 1 2  1 2 sides 4 alongx", 4},
        {"cone #fff 3 1 2  1 3 sides 4", 2},
        {"sphere #fff 3 1 2  1 sides 64", 4.17f},
        {"dome #fff 3 1 2  1 2 1 sides 64", 4.17f},
        {"lathe #fff 3 1 2  2 1  0 1 sides 4", 4},
        {"beam #fff 3 1 2  3 4 6  1 2", 10},
        {"tube #fff 3 1 2 1  4 1 2 1  6 1 2 1 sides 4", 6},
        {"side #fff 3 1 2  2  0 0  3 0  3 2  2 2  2 1  1 1  1 2  0 2", 10},
        {"front #fff 3 1 2  2  0 0  0 2  1 2  1 1  2 1  2 0", 6},
    };
    for (const auto& [line, volume] : cases) {
        SCOPED_TRACE(line);
        // The mirrored twin doubles the volume. If its triangles were not turned round, its share
        // would be subtracted instead.
        EXPECT_NEAR(Volume(*Build('"' + line + " mirror\"").Merged()), 2 * volume, 0.03f);
    }
}

TEST(Model, ADecalFacesForwardWhicheverWayItIsWritten) {
    // The two outlines list their corners in opposite directions, and the first also has a
    // mirrored copy, which makes three triangles in all.
    const auto mesh = Build(R"("decal #fff 1 0 0  0 0 1 0 0 1 mirror", "decal #fff 0 0 0  0 0 0 1 1 0")").Merged();
    ASSERT_EQ(mesh->TriangleCount(), 3u);
    for (const Vertex& vertex : mesh->vertices)
        EXPECT_THAT(vertex.normal, IsNear(Axis::forward));
}

TEST(Model, TheOuterPaletteWinsOverDefaults) {
    const auto mesh = Build(R"json("color a=#f00",
        ["group b=a*.5", "color a=#0f0 b=#0f0 c=#00f", "decal a 0 0 0 1 1", "decal b 0 0 0 1 1", "decal c 0 0 0 1 1 glow"]
    )json")
                          .Merged();
    // Each decal has four vertices, so 0, 4 and 8 are the first of a, b and c. The outer red beats
    // the inner green, b is half of that red (127.5, rounded to 128), and c keeps its inner
    // default. Glow shows as an alpha of 0.
    EXPECT_EQ(mesh->vertices[0].color, (Color32{255, 0, 0, 255}));
    EXPECT_EQ(mesh->vertices[4].color, (Color32{128, 0, 0, 255}));
    EXPECT_EQ(mesh->vertices[8].color, (Color32{0, 0, 255, 0}));
}

TEST(Model, SolidsFollowTheirGroupsAndCopies) {
    const Model model =
        Build(R"(["group 10 0 0 turn 90 scale 2", "box #fff 0 0 1  1 2 3 stand solid unseen repeat 2 0 0 4"])");
    // The second copy is at z = 1 + 4 = 5, and standing lifts its centre by half its height, to y
    // = 1. Scaled by 2 that is (0, 2, 10), the turn of 90 brings it to (10, 2, 0), and the group's
    // offset to (20, 2, 0).
    ASSERT_EQ(model.solids.size(), 2u);
    EXPECT_THAT(model.solids[1].placement.position, IsNear(Vec3{20, 2, 0}));
    EXPECT_THAT(model.solids[1].placement.rotation * Axis::forward, IsNear(Axis::right));
    EXPECT_THAT(model.solids[1].size, IsNear(Vec3{2, 4, 6}));
    EXPECT_EQ(model.parts[0].mesh, nullptr);
}

TEST(Model, AMirroredLimbFollowsTheOtherSideRingByRing) {
    const Model model = Build(R"("tube #fff 1 0 0 .1  1 1 0 .1 bone Hips,Hips+Leg_R mirror")");
    for (const Vertex& vertex : model.Merged()->vertices) {
        const bool isTop = vertex.position.y > 0.5f;
        EXPECT_EQ(model.bones[vertex.bone], "Hips");
        // The lower ring belongs to Hips alone, and the upper one shares half its weight with a
        // leg. In the mirrored copy, at negative x, that leg must be the left one.
        EXPECT_EQ(vertex.secondWeight, isTop ? 128 : 0);
        EXPECT_EQ(model.bones[vertex.secondBone], !isTop ? "Hips" : vertex.position.x > 0 ? "Leg_R" : "Leg_L");
    }
}

TEST(Model, PartsBecomeObjectsOrMergeInPlace) {
    TestApp app;
    const Model model = Build(R"json("box #fff 0 0 0 1 1 1", "point Muzzle 0 0 1",
        ["part Lid 0 2 0 turn 90", ["part Knob 0 0 3", "box #fff 0 0 0 1 1 1"]],
        ["part Stock", "box #fff 0 0 -5 1 1 1"])json");
    Object& object = Object::Create("Thing");
    model.AddTo(object);
    // Parts come before points among the children, although Muzzle is written first.
    EXPECT_EQ(object.Children()[0]->name, "Lid");
    // Lid's turn of 90 swings Knob's offset of 3 from z to x, and Lid's height of 2 is added.
    EXPECT_THAT(object.FindChild("Lid/Knob")->Position(), IsNear(Vec3{3, 2, 0}));
    EXPECT_THAT(object.FindChild("Muzzle")->Position(), IsNear(Axis::forward));
    EXPECT_EQ(object.GetAllInChildren<MeshRenderer>().size(), 3u);

    // Naming Lid takes in the Knob nested in it as well as the root's own box. Stock is left out,
    // or the minimum z would be -5.5.
    const auto mesh = model.Merged({"Lid"});
    EXPECT_THAT(mesh->bounds.min, IsNear(Vec3{-0.5f}));
    EXPECT_THAT(mesh->bounds.max, IsNear(Vec3{3.5f, 2.5f, 0.5f}));
    // Asking for the same parts again gives the same mesh, not an equal copy.
    EXPECT_EQ(model.Merged({"Lid"}), mesh);
}

TEST(Model, APlacedModelIsOnlyTheFrameOfItsPoints) {
    TestApp app;
    const Model model = Build(R"json("box #fff 0 0 0 1 1 1", "point Muzzle 0 0 1",
        ["part Lid 0 2 0 turn 90", ["part Knob 0 0 3", "box #fff 0 0 0 1 1 1", "point Tip 0 1 0"]],
        ["part Stock", "box #fff 0 0 -5 1 1 1"])json");
    Object& drawn = Object::Create("Drawn");
    model.AddTo(drawn);
    Object& placed = Object::Create("Placed");
    model.AddTo(placed, ModelUse::Placed);

    EXPECT_TRUE(placed.GetAllInChildren<MeshRenderer>(Inactive::Include).empty());
    // Stock holds no point, so it gets no object. Lid has none of its own but is kept, as the way
    // to Knob and its Tip.
    EXPECT_FALSE(placed.FindChild("Stock"));
    for (const char* point : {"Muzzle", "Lid/Knob/Tip"})
        EXPECT_THAT(placed.FindChild(point)->Position(), IsNear(drawn.FindChild(point)->Position())) << point;
    std::vector<std::string> names;
    placed.ForEachInTree([&](const Object& each) { names.push_back(each.name); });
    EXPECT_THAT(names, testing::ElementsAre("Placed", "Lid", "Knob", "Tip", "Muzzle"));
}

TEST(Model, AMistakeNamesItsLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"blob #fff 0 0 0", "no such shape"},          {"box #fff 0 0 0 1 1", "wrong count"},
        {"box #fff 0 0 0 1 1 1 rot 5", "wrong count"}, {"box #fff 0 0 0 1 1 1 shiny", "no such option"},
        {"box mauve 0 0 0 1 1 1", "no such colour"},   {"box #fff 0 0 0 1 1 1 repeat 0 1 1 1", "must be from"},
        {"use nothing/Here", "no such model"},
    };
    for (const auto& [line, message] : cases) {
        // This calls BuildModel directly, because the helper would count the expected failure as a
        // failed test.
        const Result<Model> model = BuildModel("[\"" + line + "\"]");
        EXPECT_THAT(model.Error(), testing::AllOf(HasSubstr(line), HasSubstr(message)));
    }
}

} // namespace
} // namespace ironhold
