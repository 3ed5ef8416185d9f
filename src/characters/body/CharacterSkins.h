#pragma once

#include <memory>
#include <string_view>

namespace ironhold {

class Catalogue;
struct Mesh;

/// The mesh of one of `CharacterStaticData::CharacterSkins`, its vertices bound to the human rig.
std::shared_ptr<const Mesh> GetSkinMesh(std::string_view skin);

/// Adds for each skin "Characters/<skin>/Root", the bones, and "Characters/<skin>/Skin", a `SkinnedMeshRenderer` that
/// stands at rest until `Animator::Rebind` finds it.
void RegisterCharacterSkins(Catalogue& catalogue);

} // namespace ironhold
