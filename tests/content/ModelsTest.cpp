/*
 * Holds the authored models to the limits and positions that the other data relies on. Guns and
 * armour are found through the prefabName in their tuning files, and armour is compared with the
 * Human rig. Skins are created through the catalogue instead, so they are registered before the
 * first is asked for.
 */
#include "characters/body/CharacterSkins.h"
#include "engine/animation/Skeleton.h"
#include "engine/base/Content.h"
#include "engine/model/Model.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Assets.h"
#include "items/CharacterStaticData.h"
#include "items/records/ItemStats.h"
#include "support/Matchers.h"
#include "support/TestApp.h"

namespace ironhold {
namespace {

/// The `itemStats` of each file in a tuning folder.
template <class Stats>
std::vector<Stats> ReadStats(const std::string& folder) {
    std::vector<Stats> all;
    // The new element is added inside the callback and filled in place. UnknownKeys::Refuse turns
    // a misspelt key in a tuning file into a failure here.
    for (const auto& entry : Content::List("tuning/" + folder, ".json"))
        EXPECT_TRUE(JsonReader::Parse(Content::ReadText(entry.second), UnknownKeys::Refuse,
                                      [&](const JsonReader& json) { json["itemStats"].Read(all.emplace_back()); }));
    EXPECT_FALSE(all.empty());
    return all;
}

// The pieces in content/models/parts need their users' colours, and load with them.
TEST(Models, EveryItemAndSkinLoadsAndHasSomethingToDraw) {
    for (const std::string_view folder : {"items", "skins"}) {
        for (const std::string& name : Model::Names(folder)) {
            const auto mesh = Model::Get(name).Merged();
            EXPECT_GT(mesh->TriangleCount(), 0u) << name;
            // An assertion, so a broken mesh is reported once and not for every vertex. Lengths
            // from 0.99 to 1.01 pass.
            for (const Vertex& vertex : mesh->vertices)
                ASSERT_NEAR(glm::length(vertex.normal), 1, 0.01f) << name;
        }
    }
}

TEST(Models, EveryGunHasItsAttachmentsAndAMuzzleAtItsFront) {
    for (const GunStats& stats : ReadStats<GunStats>("guns")) {
        SCOPED_TRACE(stats.prefabName);
        const Model& model = Model::Get("items/" + stats.prefabName);
        const ModelPoint* muzzle = model.FindPoint("Muzzle");
        ASSERT_TRUE(muzzle);
        // A muzzle rolled about its own forward axis still passes, since that leaves forward where
        // it is.
        EXPECT_THAT(muzzle->placement.rotation * Axis::forward, IsNear(Axis::forward));
        EXPECT_THAT(muzzle->placement.position, IsWithin(0.02f, Vec3{0, 0.09f, model.Merged()->bounds.max.z}));
        for (const std::string tier : {"0", "1", "2", "3"}) {
            const std::string stock = "Stock" + tier, sight = "Sight" + tier;
            EXPECT_TRUE(model.FindPart(stock) && model.FindPart(sight) && model.FindPart("Magazine"));
            // The limit is for one stock and one sight of the same tier, not for all four tiers at
            // once.
            EXPECT_LE(model.Merged({"Magazine", stock, sight})->TriangleCount(), 520u);
        }
    }
}

TEST(Models, ShoulderPiecesAreWornWhereTheyWereModelled) {
    const auto rig = Skeleton::Get("Human");
    const auto bonePosition = [&](std::string_view name) { return rig->bones[rig->FindBone(name)].position; };
    for (const ArmorStats& stats : ReadStats<ArmorStats>("armor")) {
        const Model& model = Model::Get("items/" + stats.prefabName);
        // Parts 1 and 2 are read below as the left and the right shoulder, so their order in the
        // model matters, and a shorter list must stop the test here.
        ASSERT_EQ(model.parts.size(), 3u);
        EXPECT_THAT(bonePosition("Clavicle_L") + stats.leftShoulderArmorPos.equippedPos,
                    IsNear(model.parts[1].placement.position));
        EXPECT_THAT(bonePosition("Clavicle_R") + stats.rightShoulderArmorPos.equippedPos,
                    IsNear(model.parts[2].placement.position));
    }
}

TEST(Models, EverySkinIsLightAndFollowsNearbyBones) {
    TestApp app;
    RegisterCharacterSkins(Catalogue::Get());
    const auto rig = Skeleton::Get("Human");
    for (const std::string_view skin : CharacterStaticData::CharacterSkins) {
        SCOPED_TRACE(skin);
        const std::string key = "Characters/" + std::string{skin};
        EXPECT_TRUE(Assets::CreateNow(key + "/Root")->FindDescendant("Head"));
        const Mesh& mesh = *Assets::CreateNow(key + "/Skin")->Get<SkinnedMeshRenderer>()->mesh;
        EXPECT_LE(mesh.TriangleCount(), 1500u);
        EXPECT_NEAR(mesh.bounds.min.y, 0, 0.02f);
        // vertex.bone is an index into the rig's bones, so the mesh and this rig must share one
        // bone order.
        for (const Vertex& vertex : mesh.vertices)
            ASSERT_LT(glm::distance(vertex.position, rig->bones[vertex.bone].position), 0.7f)
                << rig->bones[vertex.bone].name;
    }
}

} // namespace
} // namespace ironhold
