#pragma once

#include "characters/items/Item.h"

// What the templates of all items have in common.

namespace ironhold {

class Model;
class RigidBody;

/// For tables of kinds, each of which has a class of its own.
template <class Base, std::derived_from<Base> Kind>
Base& AddAs(Object& object) {
    return object.Add<Kind>();
}

const Model& ItemModel(std::string_view prefabName);

/// How a pickup lies on the ground. Most are larger than life there, to be made out from the camera's distance.
struct GroundPose {
    float scale = 1;
    /// Euler angles.
    Vec3 rotation;
    /// A ball in place of a box that stays level.
    bool rolls = false;
};

/// Makes a networked pickup of `item`. Its model must be on its object's children, which are posed around the origin.
RigidBody& BuildPickup(Item& item, const GroundPose& pose);

/// How a picture shows its item.
enum class PictureView { Side, ThreeQuarter };

/// Turns a finished model toward a picture camera, and hides it from all others.
void PoseForPicture(Object& object, PictureView view);

/// Adds a particle system for each named file of content/effects, the last in front. Playing any one plays them all.
ParticleSystem& AddEffects(Object& object, std::initializer_list<std::string_view> effects);

} // namespace ironhold
