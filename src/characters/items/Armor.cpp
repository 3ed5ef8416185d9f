#include "characters/items/Armor.h"

#include "engine/animation/Skeleton.h"

namespace ironhold {
namespace {

void Attach(Object& piece, Object& bone, const ArmorStats::ArmorPosition& position) {
    piece.SetParent(&bone, Keep::LocalPlacement);
    piece.SetLocal({position.equippedPos, FromEuler(position.equippedRot)});
}

/// In the character's space, where no bone is turned.
Vec3 RestPosition(const Object& bone) {
    const auto skeleton = Skeleton::Get("Human");
    return skeleton->bones[static_cast<std::size_t>(skeleton->FindBone(bone.name))].position;
}

} // namespace

void Armor::OnCreate() {
    Item::OnCreate();
    leftShoulder = GetObject().Children()[0];
    rightShoulder = GetObject().Children()[1];
}

void Armor::Equip(const Body& body) {
    // The vest is modelled on a character at rest, so that is where it is measured from, whatever the pose is now.
    Attach(GetObject(), *body.spine, {.equippedPos = -RestPosition(*body.spine)});
    Attach(*leftShoulder, *body.leftShoulder, armorStats->leftShoulderArmorPos);
    Attach(*rightShoulder, *body.rightShoulder, armorStats->rightShoulderArmorPos);
}

void Armor::DestroyArmor() {
    for (Object* piece : {leftShoulder.Get(), rightShoulder.Get(), &GetObject()})
        if (piece)
            piece->Destroy();
}

} // namespace ironhold
