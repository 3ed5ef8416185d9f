/*
 * Binds the skins' meshes to the human rig and offers them, with the rig's bones, as templates in
 * the catalogue. A skin's model numbers its bones in its own order, so loading translates each
 * vertex from the model's numbers to the rig's by way of the bones' names. The mesh is asked for
 * when a skin template is built, not when it is registered.
 */
#include "characters/body/CharacterSkins.h"

#include "engine/animation/Skeleton.h"
#include "engine/base/Content.h"
#include "engine/model/Model.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Catalogue.h"
#include "items/CharacterStaticData.h"

#include <fmt/core.h>

namespace ironhold {
namespace {

constexpr std::string_view rigName = "Human";

/// Models tell every bone's side by "_L" or "_R", so that mirroring works. The rig's fingers have "" and " 1".
int FindBone(const Skeleton& skeleton, const std::string& name) {
    // The exact name wins. Failing that, "Thumb_L" is looked up as "Thumb" and "Thumb_R" as "Thumb
    // 1".
    const int bone = skeleton.FindBone(name);
    if (bone != Skeleton::none || !(name.ends_with("_L") || name.ends_with("_R")))
        return bone;
    return skeleton.FindBone(name.substr(0, name.size() - 2) + (name.ends_with("_R") ? " 1" : ""));
}

Mesh LoadSkin(const std::filesystem::path& file) {
    const Model& model = Model::Get("skins/" + file.stem().string());
    const auto skeleton = Skeleton::Get(rigName);
    // Indexed by the model's bone number. A bone that the rig lacks is kept as none here, because
    // it matters only if a vertex uses it.
    std::vector<int> rigBones;
    for (const std::string& name : model.bones)
        rigBones.push_back(FindBone(*skeleton, name));

    // A copy, since the vertices are about to be rewritten and the model's own mesh must keep its
    // numbers.
    Mesh mesh = *model.Merged();
    for (Vertex& vertex : mesh.vertices) {
        // Both bones of a vertex must exist in the rig, whatever share the second one has in it.
        for (std::uint8_t* bone : {&vertex.bone, &vertex.secondBone}) {
            if (rigBones[*bone] == Skeleton::none)
                Content::Fail(file, fmt::format("the rig has no bone named \"{}\"", model.bones[*bone]));
            *bone = static_cast<std::uint8_t>(rigBones[*bone]);
        }
    }
    return mesh;
}

} // namespace

std::shared_ptr<const Mesh> GetSkinMesh(std::string_view skin) {
    static ContentLibrary<Mesh> library{"models/skins", LoadSkin};
    return library.Get(skin);
}

void RegisterCharacterSkins(Catalogue& catalogue) {
    for (const std::string_view skin : CharacterStaticData::CharacterSkins) {
        catalogue.AddTemplate(fmt::format("Characters/{}/Root", skin),
                              [](Object& root) { Skeleton::Get(rigName)->BuildBones(root); });
        catalogue.AddTemplate(fmt::format("Characters/{}/Skin", skin),
                              [skin](Object& object) { object.Add<SkinnedMeshRenderer>(GetSkinMesh(skin)); });
    }
}

} // namespace ironhold
