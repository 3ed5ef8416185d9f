/*
 * Turns a place's layout into the meshes it is drawn with. Each distinct model is built once from
 * its source and kept by address; ground and props are then merged into one mesh per map square,
 * while buildings and gates are only built, to be fetched through ModelOf. Finished sets are
 * cached weakly by the layout's address.
 */
#include "raid/places/PlaceMeshes.h"

#include "engine/base/Content.h"
#include "engine/model/ModelBuilder.h"

namespace ironhold {
namespace {

/// A player's view covers about twenty squares of this many metres.
constexpr float batchSize = 12;
/// Flat paint is cheap, so it is split more coarsely, for fewer draw calls.
constexpr float groundSquareSize = 48;

} // namespace

std::shared_ptr<const PlaceMeshes> PlaceMeshes::Get(const PlaceLayout& layout) {
    static std::map<const PlaceLayout*, std::weak_ptr<const PlaceMeshes>> built;
    // An expired entry stays in the map and is filled again on the next call.
    std::weak_ptr<const PlaceMeshes>& entry = built[&layout];
    std::shared_ptr<const PlaceMeshes> meshes = entry.lock();
    if (!meshes) {
        // The constructor is private, so std::make_shared could not reach it.
        meshes = std::shared_ptr<const PlaceMeshes>{new PlaceMeshes{layout}};
        entry = meshes;
    }
    return meshes;
}

PlaceMeshes::PlaceMeshes(const PlaceLayout& layout) {
    std::map<std::pair<int, int>, Mesh> flat;
    std::map<std::pair<int, int>, Mesh> squares;
    for (const PlacePiece& piece : layout.pieces) {
        const Model& model = Build(*piece.model);
        // A piece goes whole into the square nearest its position, even where it reaches over the
        // edge: at 12 metres, x = 17 gives 1.42 and square 1, x = 19 gives 1.58 and square 2.
        const Vec3 square = piece.placement.position / batchSize;
        const Vec3 groundSquare = piece.placement.position / groundSquareSize;
        if (piece.model->kind == PlaceModel::Kind::Ground)
            AppendMesh(flat[{RoundToInt(groundSquare.x), RoundToInt(groundSquare.z)}], *model.Merged(),
                       piece.placement);
        else if (piece.model->kind == PlaceModel::Kind::Prop)
            AppendMesh(squares[{RoundToInt(square.x), RoundToInt(square.z)}], *model.Merged(), piece.placement);
    }
    // ModelOf looks models up with at(), which throws for a gate that was not built here.
    for (const PlaceExit& exit : layout.exits)
        Build(*exit.gate.model);

    for (auto& square : flat)
        ground.push_back(std::make_shared<const Mesh>(std::move(square.second)));
    for (auto& square : squares)
        batches.push_back(std::make_shared<const Mesh>(std::move(square.second)));
}

const Model& PlaceMeshes::Build(const PlaceModel& model) {
    // References into a std::map stay valid as more models are added, so the result may be
    // returned by reference.
    if (const auto found = models.find(&model); found != models.end())
        return found->second;
    Result<Model> built = BuildModel(model.source);
    if (!built)
        Content::Fail(model.name, built.Error());
    return models[&model] = std::move(*built);
}

} // namespace ironhold
