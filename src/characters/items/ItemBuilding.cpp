/*
 * Gives items the parts they share. BuildPickup takes an object whose children already hold a
 * model and makes it a networked physics body; PoseForPicture turns a finished object for a
 * picture camera. BuildPickup poses the children, measures them, centres them and then sizes the
 * collider from that measure, so those steps must keep their order.
 */
#include "characters/items/ItemBuilding.h"

#include "core/util/LayerMasks.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/model/Model.h"
#include "engine/net/NetworkTransform.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Graphics.h"
#include "engine/render/Highlight.h"
#include "engine/render/MeshRenderer.h"

namespace ironhold {
namespace {

constexpr float sideYaw = 90;
constexpr float threeQuarterYaw = 152;
constexpr float threeQuarterTilt = -18;

/// A pale rim lifts a pickup off any ground.
constexpr Color rimColor = Color::Hex(0xFFFAEB);
constexpr float rimWidth = 10;

/// In the space of `root`, of the meshes that are switched on.
Bounds ModelBounds(const Object& root) {
    Bounds bounds;
    for (const MeshRenderer* renderer : root.GetAllInChildren<MeshRenderer>()) {
        const Transform place = root.WorldTransform().Relative(renderer->GetObject().WorldTransform());
        bounds.Include(renderer->LocalBounds().Transformed(place.Matrix()));
    }
    return bounds;
}

// Multiplying on the left applies the move in the space of `object`, after each child's own
// placement, so the children turn and grow about one shared origin and keep their arrangement.
void MoveChildren(Object& object, const Transform& move) {
    for (Object* child : object.Children())
        child->SetLocal(move * child->Local());
}

} // namespace

const Model& ItemModel(std::string_view prefabName) {
    return Model::Get("items/" + std::string{prefabName});
}

RigidBody& BuildPickup(Item& item, const GroundPose& pose) {
    Object& object = item.GetObject();
    MoveChildren(object, {.rotation = FromEuler(pose.rotation), .scale = Vec3{pose.scale}});
    const Bounds bounds = ModelBounds(object);
    // The collider below gets no offset, so the middle of the model has to sit at the object's
    // origin. Bounds from 0 to 0.6 in height move down by 0.3, and their size stays valid.
    MoveChildren(object, {.position = -bounds.Center()});

    if (pose.rolls)
        object.Add<SphereCollider>(bounds.Size().y / 2);
    else
        object.Add<BoxCollider>(bounds.Size());
    RigidBody& body = object.Add<RigidBody>();
    body.freezeRotation = !pose.rolls;

    if (Graphics::Device()) {
        for (MeshRenderer* renderer : object.GetAllInChildren<MeshRenderer>(Inactive::Include)) {
            renderer->GetMaterial().outlineColor = rimColor;
            renderer->GetMaterial().outlineWidth = rimWidth;
        }
    }
    item.highlight = object.Add<Highlight>();
    item.glint = object.Add<ParticleSystem>("glint");
    object.Add<NetworkIdentity>();
    object.Add<NetworkTransform>();
    object.SetLayerRecursively(LayerMasks::itemsLayer);
    return body;
}

void PoseForPicture(Object& object, PictureView view) {
    // In the three-quarter view the yaw, on the right of the product, acts first, and the tilt
    // then leans the turned model.
    object.SetLocalRotation(view == PictureView::Side
                                ? AngleAxis(sideYaw, Axis::up)
                                : AngleAxis(threeQuarterTilt, Axis::right) * AngleAxis(threeQuarterYaw, Axis::up));
    object.SetLayerRecursively(LayerMasks::weaponTextureLayer);
}

ParticleSystem& AddEffects(Object& object, std::initializer_list<std::string_view> effects) {
    ParticleSystem* last = nullptr;
    // The list must name at least one effect, since the result refers to the last system added.
    for (const std::string_view effect : effects)
        last = &object.Add<ParticleSystem>(effect);
    return *last;
}

} // namespace ironhold
