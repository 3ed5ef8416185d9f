/*
 * Turns a place's layout into scene objects, and answers queries for its points straight from that
 * layout. `Build` makes one root that carries the light, navigation, sound and outer shell, and
 * then adds scenery, colliders, buildings, exits and marker roots. Meshes come along only when
 * there is a graphics device. Without them buildings and gates fall back on the frame of their
 * model, so a process that draws nothing still gets the same solids, exits and points. Buildings
 * and gates become objects of their own, while the other pieces leave only their colliders under
 * the root.
 */
#include "raid/places/Place.h"

#include "core/audio/AmbientAudio.h"
#include "core/util/LayerMasks.h"
#include "engine/base/Content.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/render/Graphics.h"
#include "engine/render/Highlight.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PointLight.h"
#include "raid/places/PlaceMeshes.h"

#include <fmt/core.h>

namespace ironhold::Place {
namespace {

/// Of the unseen floor, and of the unseen walls round the area.
constexpr float shellThickness = 2;
constexpr float edgeHeight = 3;

/// Low enough for shots to pass over.
constexpr Vec3 exitTriggerSize{4.4f, 1, 3};

constexpr const char* firePoint = "Fire";
constexpr const char* fireEffect = "campfire";
constexpr Color fireColor = Color::Hex(0xFF9A3C);
constexpr float fireRange = 5;
constexpr float fireIntensity = 0.6f;

Object& CreateTagged(const char* tag) {
    Object& root = Object::Create(tag);
    root.tag = tag;
    return root;
}

// The tagged root is made even when `points` is empty, and then has no children.
void CreateMarkers(const char* tag, const std::vector<Transform>& points) {
    Object& root = CreateTagged(tag);
    for (const Transform& point : points)
        root.CreateChild("Point").SetLocal(point);
}

MeshRenderer& AddScenery(Object& object, std::shared_ptr<const Mesh> mesh) {
    auto& renderer = object.Add<MeshRenderer>(std::move(mesh));
    renderer.isStatic = true;
    return renderer;
}

/// `placement` takes the solid into `parent`'s space, and may stretch it.
void AddSolid(Object& parent, const ModelSolid& solid, const Transform& placement = {}) {
    // The scale goes into the collider's size and not into the object. A box of 1 by 3 by 1 under
    // a placement scaled by 2 becomes a collider of 2 by 6 by 2, on an object whose own scale
    // stays one.
    const Mat4 axes = placement.Matrix() * solid.placement.Matrix();
    const Vec3 stretch{glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])};
    Object& object = parent.CreateChild("Solid");
    object.SetLayer(parent.Layer());
    object.SetLocal({Vec3{axes[3]}, placement.rotation * solid.placement.rotation});
    object.Add<BoxCollider>(solid.size * stretch).AsStatic();
}

/// The floor, and the walls that keep everyone in whatever the scenery leaves open.
void AddShell(Object& root, const Rect& area) {
    // The walls stand outside the area, with their inner faces on its edge. An area of 80 by 80
    // gives a size of 84 by 3 by 84 and wall centres at 41, so that each wall reaches from 40 to
    // 42. This holds for an area centred on the origin, which is how the planner makes it.
    const Vec3 size{area.Size().x + 2 * shellThickness, edgeHeight, area.Size().y + 2 * shellThickness};
    const Vec3 wall = (size - shellThickness) / 2.0f;
    // Sunk by half its thickness, so that its top lies at height zero.
    root.Add<BoxCollider>(Vec3{size.x, shellThickness, size.z}, Vec3{0, -shellThickness / 2, 0}).AsStatic();
    for (const float side : {-1.0f, 1.0f}) {
        root.Add<BoxCollider>(Vec3{shellThickness, size.y, size.z}, Vec3{side * wall.x, size.y / 2, 0}).AsStatic();
        root.Add<BoxCollider>(Vec3{size.x, size.y, shellThickness}, Vec3{0, size.y / 2, side * wall.z}).AsStatic();
    }
}

/// A root of its own, since that is what turns see-through when it hides the player.
void CreateBuilding(const PlacePiece& piece, const PlaceMeshes* meshes) {
    const Model& model = meshes ? meshes->ModelOf(piece) : piece.model->frame;
    Object& building = Object::Create(piece.model->name);
    building.SetLayer(LayerMasks::buildingsLayer);
    building.SetLocal(piece.placement);
    for (int i = 0; i < std::ssize(model.parts); ++i) {
        const ModelPart& part = model.parts[i];
        // The first part is the building itself and the others are its direct children, so moving
        // or scaling the building takes them along.
        Object& object = i == 0 ? building : building.CreateChild(part.name);
        object.SetLayer(part.name == PlaceLayout::interiorPart ? LayerMasks::interiorsLayer : building.Layer());
        if (i > 0)
            object.SetLocal(part.placement);
        if (part.mesh)
            AddScenery(object, part.mesh);
        // A solid's placement is given in the model's space. It is turned into the part's own
        // space here, because the part's object applies its placement again, and the solid also
        // takes that part's layer.
        for (const ModelSolid& solid : model.solids)
            if (solid.part == i)
                AddSolid(object, {i, part.placement.Relative(solid.placement), solid.size});
    }
}

void AddExit(Object& exits, const PlaceExit& exit, const PlaceMeshes* meshes) {
    const Model& model = meshes ? meshes->ModelOf(exit.gate) : exit.gate.model->frame;
    Object& gate = exits.CreateChild(exit.data.exitName);
    gate.SetLocal(exit.gate.placement);
    model.AddTo(gate);
    // The solids hang from the gate and not from its parts, so they stay where they are when the
    // door moves.
    for (const ModelSolid& solid : model.solids)
        AddSolid(gate, solid);
    // Raised by half its height, to stand on the ground and reach from 0 to 1.
    gate.Add<BoxCollider>(exitTriggerSize, Vec3{0, exitTriggerSize.y / 2, 0}).AsTrigger().AsStatic();
    gate.Add<Highlight>();
    // The door is looked up by name, so the model's parts must have been added to the gate before
    // this. The planner refuses a gate without such a part.
    gate.Add<Exit>(exit.data).door = gate.FindChild(PlaceLayout::doorPart);
}

/// Keeps the place's meshes for as long as the place stands, for any other app that builds it meanwhile.
class SceneryKeeper final : public Component {
public:
    explicit SceneryKeeper(std::shared_ptr<const PlaceMeshes> meshes) : meshes(std::move(meshes)) {}

private:
    std::shared_ptr<const PlaceMeshes> meshes;
};

void AddFire(Object& root, Vec3 position) {
    Object& fire = root.CreateChild(firePoint);
    fire.SetLocalPosition(position);
    fire.Add<ParticleSystem>(fireEffect);
    fire.Add<PointLight>(fireColor, fireRange, fireIntensity);
}

} // namespace

void Build(std::string_view place) {
    const PlaceLayout& layout = PlaceLayout::Get(place);
    const std::shared_ptr<const PlaceMeshes> scenery = Graphics::Device() ? PlaceMeshes::Get(layout) : nullptr;
    const PlaceMeshes* meshes = scenery.get();

    Object& root = Object::Create(place);
    if (scenery)
        root.Add<SceneryKeeper>(scenery);
    root.Add<Environment>(layout.atmosphere);
    root.Add<NavMesh>(layout.area);
    AmbientAudio::AddTo(root, fmt::format("Audio/{}", place));
    AddShell(root, layout.area);

    if (meshes) {
        for (const auto& square : meshes->ground)
            AddScenery(root.CreateChild("Ground"), square).castsShadow = false;
        for (const auto& batch : meshes->batches)
            AddScenery(root.CreateChild("Props"), batch);
        // These points may come from the place's own lines or from a model that brings one along,
        // such as a prop with a point of this name.
        for (const Transform& fire : Points(place, firePoint))
            AddFire(root, fire.position);
    }

    // Buildings get their meshes and solids together. Any other piece gets only solids here, taken
    // from the frame, and a backdrop piece gets none since it stands outside the walls.
    for (const PlacePiece& piece : layout.pieces) {
        if (piece.model->kind == PlaceModel::Kind::Building)
            CreateBuilding(piece, meshes);
        else if (!piece.isBackdrop)
            for (const ModelSolid& solid : piece.model->frame.solids)
                AddSolid(root, solid, piece.placement);
    }

    Object& exits = CreateTagged(exitsTag);
    for (const PlaceExit& exit : layout.exits)
        AddExit(exits, exit, meshes);
    CreateMarkers(lootSpawnPointsTag, Points(place, loot));
    CreateMarkers(raiderSpawnPointsTag, Points(place, raider));
}

// Searches the whole layout and copies what it finds, so a caller in a loop should keep the
// result. The points that models bring along are among them, under the names that the models give.
std::vector<Transform> Points(std::string_view place, std::string_view kind) {
    std::vector<Transform> found;
    for (const PlacePoint& point : PlaceLayout::Get(place).points)
        if (point.kind == kind)
            found.push_back(point.placement);
    return found;
}

Transform Point(std::string_view place, std::string_view kind) {
    const std::vector<Transform> found = Points(place, kind);
    // `Fail` must not return, since taking the front of an empty vector is undefined.
    if (found.empty())
        Content::Fail(fmt::format("places/{}.json", place), fmt::format("has no point {}", kind));
    return found.front();
}

} // namespace ironhold::Place
