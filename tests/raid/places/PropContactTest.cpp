#include "raid/places/Place.h"

#include "characters/human/HumanBodySize.h"
#include "core/audio/AudioAssets.h"
#include "core/startup/Scenes.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/CharacterCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Catalogue.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/World.h"
#include "raid/places/PlaceLayout.h"
#include "raid/places/PlaceMeshes.h"
#include "screens/tables/Table.h"
#include "support/PlaceScene.h"
#include "support/TestApp.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>
#include <set>
#include <vector>

namespace ironhold {
namespace {

// Walking into whatever stands about, as a player does: what looks solid stops a character, which slides along it,
// and no prop, nor any gap between props, holds it.

constexpr float stepSeconds = 0.02f;
constexpr float walkingSpeed = 2.5f;
constexpr float walkSeconds = 3;
constexpr float glanceDegrees = 40;
/// Sides of each piece that it walks into.
constexpr int sides = 8;
/// How far what is drawn may stand out of a prop's solids, and up to what height that matters.
constexpr float drawnBeyondSolids = 0.1f;
constexpr float bodyHeight = 1.8f;
/// What a character goes through or over: plants, snow and things that lie flat.
const std::set<std::string_view> walkedThrough{"Agave",  "Bush",  "Drift", "Fern",    "Flowers", "IceHole", "Pebbles",
                                               "Planks", "Reeds", "Rug",   "Sapling", "Skull",   "Stump",   "Tuft"};

std::string Where(Vec3 point) {
    return fmt::format("{:.1f}, {:.1f}", point.x, point.z);
}

/// How far it gets along `way` in `seconds`.
float Walk(CharacterCollider& walker, Vec3 way, float seconds) {
    const Vec3 from = walker.GetObject().Position();
    for (float time = 0; time < seconds; time += stepSeconds)
        walker.Move(way * walkingSpeed * stepSeconds);
    return glm::distance(from, walker.GetObject().Position());
}

/// Whether some solid is where its middle is, above what it steps over.
bool IsInsideASolid(const CharacterCollider& walker) {
    const QueryFilter solids{Partition::Default, allLayers, Triggers::Ignore};
    for (const float height : {0.6f, 1.2f})
        for (const Collider* collider :
             Physics::OverlapSphere(walker.GetObject().Position() + Axis::up * height, 0.2f, solids))
            if (collider != &walker)
                return true;
    return false;
}

/// Whether a solid of `model` is under `point`, give or take `margin`, seen from above.
bool IsOverASolid(const PlaceModel& model, Vec3 point, float margin) {
    return std::ranges::any_of(model.frame.solids, [&](const ModelSolid& solid) {
        const Vec3 local = glm::inverse(solid.placement.Matrix()) * glm::vec4{point, 1};
        return std::abs(local.x) <= solid.size.x / 2 + margin && std::abs(local.z) <= solid.size.z / 2 + margin;
    });
}

/// The way out of whatever the walker touches, if it touches anything.
std::optional<Vec3> WayOut(const CharacterCollider& walker) {
    constexpr float touch = 0.05f;
    const Vec3 at = walker.GetObject().Position();
    const Shape column = Shape::Column(at, CharacterCollider::stepHeight, walker.height, walker.radius + touch);
    Vec3 out{};
    const QueryFilter solids{Partition::Default, allLayers, Triggers::Ignore};
    for (const Collider* collider : Physics::OverlapSphere(at + Axis::up, walker.height, solids))
        if (collider->GetObject().Get<CharacterCollider>() == nullptr)
            if (const auto overlap = Penetrate(column, collider->WorldShape()))
                out += Flat(overlap->normal);
    return glm::length(out) > 0 ? std::optional{Normalized(out)} : std::nullopt;
}

/// The solids about `point` but for characters, to tell what held one there.
std::string Around(Vec3 point) {
    constexpr float reach = 1;
    std::string text;
    const QueryFilter solids{Partition::Default, allLayers, Triggers::Ignore};
    for (const Collider* collider : Physics::OverlapSphere(point + Axis::up * reach, reach, solids))
        if (collider->GetObject().Get<CharacterCollider>() == nullptr) {
            const Bounds bounds = collider->WorldShape().GetBounds();
            text += fmt::format("; a solid from {} to {}", Where(bounds.min), Where(bounds.max));
        }
    return text;
}

float Reach(const PlacePiece& piece) {
    const Bounds& solids = piece.model->solidBounds;
    const float across = std::max({-solids.min.x, solids.max.x, -solids.min.z, solids.max.z});
    return across * std::max(piece.placement.scale.x, piece.placement.scale.z);
}

/// The colony's tables stand among its props, where the hub puts them.
void StandTables(const std::string& place) {
    if (place != Scenes::colonyScene)
        return;
    const auto standAt = [&place](const Template& build, std::string_view kind) {
        const Transform point = Place::Point(place, kind);
        Instantiate(build, {.position = point.position, .rotation = point.rotation});
    };
    standAt(CraftingTable::Build, Place::craftingTable);
    standAt(ColonyTable::Build, Place::colonyTable);
}

class Props : public testing::TestWithParam<const char*> {
protected:
    Props() { LoadPlace(app, GetParam(), StandTables); }

    TestApp app;
};

TEST_P(Props, ThatStandInTheWayAreSolid) {
    const PlaceLayout& layout = PlaceLayout::Get(GetParam());
    const std::shared_ptr<const PlaceMeshes> meshes = PlaceMeshes::Get(layout);
    std::set<std::string_view> checked;
    for (const PlacePiece& piece : layout.pieces) {
        const std::string_view kind = piece.model->name;
        if (piece.isBackdrop || piece.model->kind != PlaceModel::Kind::Prop || walkedThrough.contains(kind) ||
            !NavMesh::Sample(piece.placement.position, 2) || !checked.insert(kind).second)
            continue;
        const Mesh& drawn = *meshes->ModelOf(piece).Merged();
        EXPECT_TRUE(drawn.bounds.max.y <= CharacterCollider::stepHeight || !piece.model->frame.solids.empty())
            << kind << " at " << Where(piece.placement.position) << " stands " << drawn.bounds.max.y << " m high";
        // Nobody who follows the navigation mesh walks into it either.
        for (const ModelSolid& solid : piece.model->frame.solids) {
            const Vec3 middle = piece.placement.Matrix() * glm::vec4{solid.placement.position, 1};
            EXPECT_FALSE(NavMesh::Sample(Flat(middle), 0.05f))
                << kind << " is on the navigation mesh at " << Where(middle);
        }
        // Whatever is drawn where a character's body would meet it stands over one of its solids.
        Bounds uncovered;
        for (const Vertex& vertex : drawn.vertices)
            if (vertex.position.y > CharacterCollider::stepHeight && vertex.position.y < bodyHeight &&
                !IsOverASolid(*piece.model, vertex.position, drawnBeyondSolids))
                uncovered.Include(vertex.position);
        EXPECT_TRUE(uncovered.IsEmpty()) << kind << " is drawn beyond its solids, from " << uncovered.min.x << ", "
                                         << uncovered.min.y << ", " << uncovered.min.z << " to " << uncovered.max.x
                                         << ", " << uncovered.max.y << ", " << uncovered.max.z;
    }
}

TEST_P(Props, StopAWalkerWhichSlidesAlongThemAndIsNeverHeld) {
    CharacterCollider* walker = nullptr;
    Instantiate([&](Object& object) { walker = &object.Add<CharacterCollider>(humanBodyRadius, humanBodyHeight); });
    const auto walkInto = [walker](std::string_view name, Vec3 middle, float reach) {
        for (int side = 0; side < sides; ++side) {
            const Vec3 out = AngleAxis(360.0f * static_cast<float>(side) / sides, Axis::up) * Axis::forward;
            const Vec3 start = middle + out * (reach + 1);
            walker->GetObject().SetPosition(start);
            walker->Move({});
            // Another piece, or the edge, is in the way there.
            if (glm::distance(Flat(walker->GetObject().Position()), start) > 0.01f || !NavMesh::Sample(start, 0.5f))
                continue;
            for (const float glance : {-glanceDegrees, 0.0f, glanceDegrees}) {
                walker->GetObject().SetPosition(start);
                const Vec3 way = AngleAxis(glance, Axis::up) * -out;
                const std::string walk = fmt::format("{} at {} from {} degrees, glancing {}", name, Where(middle),
                                                     360 * side / sides, glance);
                bool inside = false;
                for (float time = 0; time < walkSeconds && !inside; time += 0.5f) {
                    Walk(*walker, way, 0.5f);
                    inside = IsInsideASolid(*walker);
                }
                EXPECT_FALSE(inside) << walk << ": inside it at " << Where(walker->GetObject().Position());
                // Stopped, it can go back the way it faces out of what stopped it, and slide along that either way.
                // One that nothing stopped, as in a passage between two props, need only be able to turn back.
                const Vec3 stopped = walker->GetObject().Position();
                const std::optional<Vec3> out = WayOut(*walker);
                const Vec3 away = out.value_or(-way);
                std::vector<Vec3> onwards{away};
                if (out)
                    onwards.insert(onwards.end(), {glm::cross(Axis::up, away), -glm::cross(Axis::up, away)});
                for (const Vec3& onward : onwards) {
                    walker->GetObject().SetPosition(stopped);
                    EXPECT_GT(Walk(*walker, onward, 0.5f), 0.1f)
                        << walk << ": held at " << Where(stopped) << " going " << Where(onward) << Around(stopped);
                }
            }
        }
    };
    // Every piece, since where a prop stands decides which gaps it leaves.
    for (const PlacePiece& piece : PlaceLayout::Get(GetParam()).pieces)
        if (!piece.isBackdrop && piece.model->kind == PlaceModel::Kind::Prop && !piece.model->frame.solids.empty())
            walkInto(piece.model->name, Flat(piece.placement.position), Reach(piece));
    for (const Table* table : World::FindAll<Table>()) {
        const Bounds bench = table->GetObject().FindChild("Bench")->Get<BoxCollider>()->WorldShape().GetBounds();
        walkInto(table->GetObject().name, Flat(bench.Center()), glm::length(Flat(bench.max - bench.min)) / 2);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryPlace, Props, testing::Values("Colony", "TheWest", "TheNorth", "TheEast"),
                         [](const auto& place) { return std::string{place.param}; });

} // namespace
} // namespace ironhold
